#include <stdexcept>

#include "engine/gui/Gui.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/graphics/Graphic.h"
#include "support/ObjectPath.h"
#include "support/Player.h"

namespace velmora {
namespace {

constexpr int MOST_WHEEL_NOTCHES = 2000;

/// The ones drawn last come first.
std::vector<Ref<Rect>> ShownObjects(std::string_view path) {
    std::vector<Ref<Rect>> shown;
    bool exists = false;
    for (Rect* rect : Scene::FindComponents<Rect>(ESearch::IncludeInactive)) {
        if (!IsNamedBy(rect->Object(), path)) continue;
        exists = true;
        if (rect->Object().IsActive()) shown.emplace(shown.begin(), rect);
    }
    if (shown.empty())
        throw std::runtime_error(fmt::format("\"{}\" is {}", path, exists ? "hidden" : "not in the interface"));
    return shown;
}

/// The middle, or failing that any part of it that shows.
std::optional<Vec2> ExposedPoint(const Rect& target) {
    // A label takes no pointer, and is clicked by clicking its control.
    const auto* const control = target.GetComponentAbove<Control>();
    const SceneObject& owner = control ? control->Object() : target.Object();
    const Box bounds = target.ScreenBounds();
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = glm::round(bounds.min + bounds.Size() * Vec2(x, y));
            const Graphic* const hit = Gui::GraphicAt(point);
            if (hit && hit->Object().IsWithin(&owner)) return point;
        }
    }
    return std::nullopt;
}

std::string WhyUnreachable(const Rect& target) {
    const Box bounds = target.ScreenBounds();
    if (bounds.IsEmpty()) return "has no size";
    const Graphic* const hit = Gui::GraphicAt(bounds.Centre());
    if (hit && !target.Object().IsWithin(&hit->Object())) return "is covered by " + hit->Object().Path();
    return fmt::format("is out of sight or takes no pointer at ({}, {})", bounds.Centre().x, bounds.Centre().y);
}

/// The way to turn the wheel to bring the whole target into view, or its middle when it is larger than the view; 0 when
/// it is there. A list may show only what it shows whole.
int NotchTowards(const Rect& target, const ScrollView& view) {
    const Box bounds = target.ScreenBounds();
    const Box room = view.Viewport().ScreenBounds();
    const bool isVertical = view.Scrolls(EAxis::Vertical);
    const int axis = isVertical ? 1 : 0;
    if (bounds.Size()[axis] <= room.Size()[axis]) {
        const bool isBefore = isVertical ? bounds.max.y > room.max.y : bounds.min.x < room.min.x;
        const bool isAfter = isVertical ? bounds.min.y < room.min.y : bounds.max.x > room.max.x;
        return isBefore ? 1 : isAfter ? -1 : 0;
    }
    const Vec2 middle = bounds.Centre();
    const Vec2 nearest = glm::clamp(middle, room.min, room.max);
    return static_cast<int>(glm::sign(isVertical ? middle.y - nearest.y : nearest.x - middle.x));
}

}  // namespace

Vec2 Player::Reach(std::string_view path) {
    Gui::Get().Settle();
    const std::vector<Ref<Rect>> candidates = ShownObjects(path);
    for (const Ref<Rect>& candidate : candidates) {
        ScrollTo(candidate);
        if (const auto point = candidate ? ExposedPoint(*candidate) : std::nullopt) return *point;
    }
    const Rect& front = *candidates.front();
    throw std::runtime_error(fmt::format("{} {}", front.Object().Path(), WhyUnreachable(front)));
}

void Player::ScrollTo(Ref<Rect> target) {
    const Ref<ScrollView> view = target ? target->GetComponentAbove<ScrollView>() : nullptr;
    if (!view || !target->Object().IsWithin(&view->Content().Object())) return;
    const auto isAtRest = [&] { return !view || !view->IsMoving(); };
    _stage.StepUntil(isAtRest);

    for (int count = 0; count < MOST_WHEEL_NOTCHES && target && NotchTowards(*target, *view) != 0; ++count) {
        // The wheel must not be turned over whatever covers the list.
        const Vec2 middle = view->Viewport().ScreenBounds().Centre();
        const Graphic* const hit = Gui::GraphicAt(middle);
        if (!hit || !hit->Object().IsWithin(&view->Object())) return;

        const Vec2 before = view->Content().AnchoredPosition();
        MoveTo(middle);
        TurnWheel(NotchTowards(*target, *view));
        _stage.StepUntil(isAtRest);
        if (!view || view->Content().AnchoredPosition() == before) return;
    }
}

}  // namespace velmora
