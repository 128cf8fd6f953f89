/*
 * Sends pictures through PNG and JPEG and back, feeds the decoder files it must refuse, and checks
 * how shrinking and pasting treat clear pixels and borders. A small picture with a red top and a
 * blue rest serves both the round trip and the damaged files.
 */
#include "engine/base/Random.h"
#include "engine/render/RenderTest.h"

namespace velmora {
namespace {

Pixels RedOverBlue() {
    Pixels pixels({32, 48}, BLUE);
    // Rows 0 to 15 turn red and 16 to 47 stay blue. The heights differ so that a picture decoded
    // upside down is noticed: row 5 would then hold what was row 42, which is blue.
    pixels.Paste({}, Pixels({32, 16}, RED));
    return pixels;
}

TEST(Pixels, SurviveAsPngExactlyAndAsJpegNearly) {
    Pixels original = RedOverBlue();
    const auto jpeg = Pixels::Decode(original.EncodeJpeg(95));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Size(), original.Size());
    EXPECT_THAT(jpeg->At({5, 5}), IsAbout(RED));
    EXPECT_THAT(jpeg->At({5, 40}), IsAbout(BLUE));

    // Set only after the JPEG part, since JPEG carries no alpha. PNG has to return even this
    // partly clear pixel exactly.
    original.At({3, 4}) = {10, 20, 30, 40};
    const auto png = Pixels::Decode(original.EncodePng());
    ASSERT_TRUE(png);
    EXPECT_TRUE(std::ranges::equal(png->All(), original.All()));
}

TEST(Pixels, SurviveAsPngWithEveryFilterAndTheStreamInManyChunks) {
    Random::Seed(3);
    Pixels noise({300, 200});
    for (Rgba& pixel : noise.All()) pixel = Rgba::From(Colour(Random::Float(0, 1), 0.5f, Random::Float(0, 1), 1));
    noise.Paste({0, 100}, Pixels({300, 100}, RED));
    const std::string png = noise.EncodePng();
    int chunks = 0;
    for (std::size_t at = png.find("IDAT"); at != std::string::npos; at = png.find("IDAT", at + 1)) ++chunks;
    // With a single chunk the test would pass without ever joining the stream, so the noise has to
    // compress badly enough for several.
    ASSERT_GT(chunks, 1);
    const auto decoded = Pixels::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->All(), noise.All()));
}

TEST(Pixels, ThatAreDamagedForeignOrTooLargeAreRefused) {
    // One pixel beyond the limit. Its files are well formed, so only the size can be the reason to
    // refuse them.
    const Pixels wide({Pixels::LARGEST_SIDE + 1, 1});
    const std::string png = RedOverBlue().EncodePng();
    const std::string files[] = {"",
                                 "GIF89a",
                                 "\xff\xd8\xff",
                                 "\xff\xd8\xff\xe0\xff\xff",
                                 png.substr(0, 18),
                                 png.substr(0, 60),
                                 RedOverBlue().EncodeJpeg().substr(0, 200),
                                 wide.EncodePng(),
                                 wide.EncodeJpeg()};
    for (const std::string& file : files) EXPECT_FALSE(Pixels::Decode(file)) << "file " << &file - files;
}

TEST(Pixels, ShrinkWithoutTakingOnTheColourOfWhatIsClear) {
    Pixels pixels({2, 2}, {0, 255, 0, 0});
    pixels.Paste({}, Pixels({1, 2}, RED));
    // Colour counts by its alpha: two opaque red and two clear green pixels give pure red, with
    // alpha 2 * 255 / 4 = 127.5, rounded to 128. A plain mean would mix in green.
    EXPECT_EQ(pixels.Resized({1, 1}).At({}), (Rgba{255, 0, 0, 128}));
    EXPECT_THROW(pixels.Paste({1, 1}, Pixels({2, 1})), std::out_of_range);
}

}  // namespace

}  // namespace velmora
