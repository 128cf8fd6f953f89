/*
 * Saves and loads small pictures and checks that failure is reported as false or null, not passed
 * off as success.
 */
#include "core/storage/TextureUtility.h"
#include "harness/Journey.h"

namespace velmora {
namespace {

TEST(PngFiles, ReportWhetherTheyWereReallySavedAndLoaded) {
    Installation machine;
    // Starts like a PNG but holds no image, so loading must fail on the content and not for want
    // of a file.
    machine.Write("broken.png", "\x89PNG and nothing more");
    machine.Play([&](Journey& game) {
        const auto save = [&](const char* name) {
            // Stays empty until the callback has run, which tells "not finished yet" from
            // "failed".
            std::optional<bool> saved;
            TextureUtility::AsyncSaveTextureToPNG(Texture::From(Pixels({3, 2})), machine.Path(name),
                                                  [&](bool success) { saved = success; });
            game.StepUntil([&] { return saved.has_value(); });
            return *saved;
        };
        ASSERT_TRUE(save("picture"));
        EXPECT_EQ(TextureUtility::LoadTextureFromPNG(machine.Path("picture"))->Size(), Vec2i(3, 2));
        // A file stands where the path needs a folder, so nothing can be written.
        EXPECT_FALSE(save("broken.png/picture"));
        EXPECT_FALSE(TextureUtility::LoadTextureFromPNG(machine.Path("broken")));
        EXPECT_FALSE(TextureUtility::LoadTextureFromPNG(machine.Path("missing")));
    });
}

}  // namespace
}  // namespace velmora
