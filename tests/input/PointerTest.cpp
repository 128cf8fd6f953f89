/*
 * Moves the mouse with the gamepad's left stick over counted frames and checks where it goes, what
 * its picture shows and which presses count as clicks. The fixture loads the pointer and the
 * gamepad cursor into the scene, switches to gameplay and steps two frames before a test begins.
 */
#include "engine/assets/Assets.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/Image.h"
#include "engine/input/Devices.h"
#include "harness/HubTest.h"
#include "input/pointer/ControllerVirtualCursor.h"
#include "input/pointer/CursorManager.h"

namespace velmora {
namespace {

class Pointer : public HubTest {
protected:
    Pointer() {
        MakeOnCanvas(
            R"({"children": [{"include": "scenes/common/pointer"}, {"include": "scenes/common/gamepad-cursor"}]})");
        input.SetInputMode(EInputMode::Gameplay);
        input.OnPointerClick.Subscribe(this, [this] { ++clicks; });
        Step(2);
    }

    void Push(Vec2 stick, int frames) {
        player.SetLeftStick(stick);
        Step(frames - 1);
        player.SetLeftStick({});
    }
    static SceneObject& Picture() { return *Scene::Find("Gamepad Cursor"); }
    static bool Shows(const std::string& look) {
        return Picture().GetComponent<Image>()->CurrentSprite() == Assets::Find<Sprite>("art/ui/pointer#" + look);
    }

    int clicks = 0;
};

TEST_F(Pointer, CrossesTheScreenInASecondOrSlowlyAndKeepsOffTheEdges) {
    Push({1, 0}, 15);
    // 15 frames cover 320, a quarter of a width of 1280, so crossing takes 60 frames. After the
    // stick is pressed in, the same push covers 96, which is 0.3 of that speed.
    EXPECT_NEAR(Devices::Mouse().Position().x, 640 + 320, 2);
    player.Press(EGamepadButton::LeftStick);
    Push({-1, 0}, 15);
    EXPECT_NEAR(Devices::Mouse().Position().x, 960 - 96, 2);
    Push({-0.7f, 0.7f}, 300);
    // 300 frames are more than the way needs, so this is where the cursor stops: 50 from the left,
    // and 50 below the top of a 720 high screen.
    EXPECT_EQ(Devices::Mouse().Position(), Vec2(50, 670));
    EXPECT_LT(glm::distance(Vec2(Picture().Position()), Vec2(50, 670)), 0.1f);
}

TEST_F(Pointer, HandsItsPlaceToTheRealMouse) {
    Push({1, 0}, 15);
    const Vec2 left = Devices::Mouse().Position();
    EXPECT_TRUE(Picture().IsActive());
    EXPECT_FALSE(GuiSelection::IsNavigationEnabled());
    player.MoveTo({5, 5});
    EXPECT_FALSE(Picture().IsActive());
    EXPECT_TRUE(GuiSelection::IsNavigationEnabled());
    EXPECT_LT(glm::distance(Devices::RealMouse().Position(), left), 2);
}

TEST_F(Pointer, ThePressThatClosedAWindowDoesNotClickTheMap) {
    input.VirtualCursor()->SetCursorEnabled(false);
    player.ButtonDown(EGamepadButton::South);
    // South is still down when the cursor returns. Its release must not count, and the fresh press
    // afterwards must.
    input.VirtualCursor()->SetCursorEnabled(true);
    Step(2);
    player.ButtonUp(EGamepadButton::South);
    EXPECT_EQ(clicks, 0);
    player.Press(EGamepadButton::South);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, LooksLikeWhatItIsOverAndFlashesOnAClick) {
    CursorManager& looks = *CursorManager::Instance();
    looks.SetCursorInteractable(true, false, true);
    EXPECT_TRUE(Shows("container"));
    looks.SetCursorInteractable(true, true);
    looks.SetCursorInteractable(false, true);
    looks.SetIsInteractableObject(true);
    EXPECT_TRUE(Shows("hand-lit"));
    looks.SetIsInteractableObject(false);

    looks.WindowButtonPressed();
    // The click look outlasts this change of state and gives way only with time.
    looks.SetCursorInteractable(false, false);
    EXPECT_TRUE(Shows("click"));
    StepSeconds(0.25f);
    EXPECT_TRUE(Shows("arrow"));
}

}  // namespace

}  // namespace velmora
