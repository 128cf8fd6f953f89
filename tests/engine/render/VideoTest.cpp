/*
 * Plays a video made of two picture files in an interface and checks the middle of the screen as
 * it runs, loops and is switched off.
 */
#include "engine/platform/Files.h"
#include "engine/render/RenderTest.h"
#include "engine/render/VideoPlayer.h"

namespace velmora {
namespace {

TEST(Video, LoopsThroughItsFramesInTheInterfaceUntilItIsStopped) {
    const TemporaryFolder content;
    WriteFile(content.Path() / "palette.json", "{}");
    // One frame is a PNG and the other a JPEG; both are found by the start of their names.
    WriteFile(content.Path() / "clip-0.png", Pixels({16, 16}, RED).EncodePng());
    WriteFile(content.Path() / "clip-1.jpg", Pixels({16, 16}, BLUE).EncodeJpeg());
    Stage stage({.title = "Test", .contentFolder = content.Path()});
    SceneObject* camera =
        stage.Make(R"({"Camera": {}, "VideoPlayer": {"video": {"frames": "clip-", "framesPerSecond": 2}}})");
    stage.Make(R"({"Canvas": {}, "children": [{"VideoGraphic": {}}]})");

    // A frame lasts half a second. The pictures are taken at 0.2, 0.7 and 1.2 seconds, well away
    // from each change: first frame, second, and first again.
    stage.StepSeconds(0.2f);
    for (const Rgba& expected : {RED, BLUE, RED}) {
        const Pixels picture = Engine::Get().Screenshot();
        EXPECT_THAT(picture.At({640, 360}), IsAbout(expected));
        // A square video fitted to a screen 1280 by 720 spans columns 280 to 1000, so column 100
        // stays black.
        EXPECT_EQ(picture.At({100, 360}), BLACK) << "It keeps its proportions";
        stage.StepSeconds(0.5f);
    }
    camera->GetComponent<VideoPlayer>()->SetEnabled(false);
    EXPECT_EQ(Engine::Get().Screenshot().At({640, 360}), BLACK);
}

}  // namespace

}  // namespace velmora
