/*
 * Plays the part of someone hunting for an objective, using the pointer and the interface only.
 * `Seek` works in a fixed order: the right shift first, then the objective's place near the middle
 * of the screen, then the containers around it from the outside in, and last the objective itself.
 * Each step depends on the one before, since only what is on the screen and uncovered can take a
 * click. The loops are bounded, so an unreachable objective ends in an exception and not in an
 * endless run.
 */
#include "harness/Seeking.h"

#include "characters/containers/ContainerSegment.h"
#include "characters/containers/ContainerSub.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "harness/Maps.h"
#include "input/InputManager.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/PlayerInteract.h"
#include "play/objectives/Objective.h"

namespace velmora {
namespace {

constexpr int MOST_DRAGS = 40;
constexpr int MOST_CLICKS_TO_OPEN = 8;

void BringIntoView(Journey& game, const SceneObject& object) {
    const Vec2 middle = Vec2(Display::Size()) / 2.0f;
    const Vec2 reach = middle / 2.0f;
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        const Vec2 offset = Camera::Main()->WorldToScreen(object.Position()) - middle;
        // On a 1280 by 720 screen the reach is 320 by 180. An object 500 to the right gives a pull
        // of 320, dragged from x = 800 to 480; if the map follows the pointer, 180 remain, which
        // is within reach, and the next round returns.
        const Vec2 pull = glm::clamp(offset, -reach, reach);
        if (pull == offset) return;
        game.player.Drag(middle + pull / 2.0f, middle - pull / 2.0f);
        game.StepSeconds(0.3f);
    }
}

/// Clicks a point of that object at which the click goes to the listener.
bool ClickOn(Journey& game, const SceneObject& object, const IListenToClick* listener) {
    constexpr int STEPS = 13;
    for (int sample = 0; sample < STEPS * STEPS; ++sample) {
        // From the middle on, and in strides that soon cover all of it. The object may be walking.
        const int cell = (STEPS * STEPS / 2 + sample * 29) % (STEPS * STEPS);
        const Box bounds = object.GetComponent<IRendererTouchpoint>()->GetBounds();
        const Vec2 fraction = (Vec2(cell % STEPS, cell / STEPS) + 0.5f) / static_cast<float>(STEPS);
        const Vec2 point = Camera::Main()->WorldToScreen(bounds.min + bounds.Size() * fraction);
        if (!Box{{}, Vec2(Display::Size())}.Contains(point)) continue;
        // The pointer has to move first, because the two queries below take no point and answer
        // for where it is.
        game.player.MoveTo(point);
        if (InputManager::Instance()->HitUI()) continue;
        const auto reached =
            PlayerInteract::FindFrontMostHitPrioritized(ArchitectSelector::Instance().ClickHits(), false);
        // Something in front may take the click at this point; another cell is tried then.
        if (std::ranges::find(reached, listener) == reached.end()) continue;
        game.player.Click(point);
        game.StepSeconds(0.3f);
        return true;
    }
    return false;
}

void Uncover(Journey& game, const SceneObject& object) {
    for (int click = 0; click < MOST_CLICKS_TO_OPEN && !object.IsActive(); ++click) {
        for (ContainerSegment* segment : SegmentsAround(object)) {
            if (segment->State() == EContainerState::Open) continue;
            ClickOn(game, segment->Container()->Object(), segment);
            // One click a round: opening the outermost closed segment can change what is around
            // the object, so the list is built anew. A click that fails also uses up its round.
            break;
        }
    }
}

}  // namespace

void Seek(Journey& game, const Objective& objective) {
    const auto fail = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("{} {}", objective.Description, reason));
    };
    if (!objective.RendererTouchpoint) fail("is not in the map");
    const SceneObject& object = *objective.RendererTouchpoint->GetAttachedObject();

    if (!object.GetComponent<EnabledByShiftSub>()->ModeEnabled().Current()) {
        game.player.Click("Aids/Next Shift");
        game.StepUntil([] { return !Shift::IsShifting(); });
        game.StepSeconds(0.3f);
    }
    BringIntoView(game, object);
    Uncover(game, object);
    if (!object.IsActive()) fail("lies in something that cannot be opened");
    // A click that lands is not enough; the objective must also have been unlocked by it.
    if (!ClickOn(game, object, object.GetComponent<ObjectiveSub>()) || !objective.Unlocked) fail("cannot be clicked");
}

}  // namespace velmora
