/*
 * Shows or hides the active children of a strip by whether they fit between the left and right
 * edges of its parent. `OnStart` subscribes to the events that ask for a new look, and
 * `OnAfterFrame` works off the looks due. If no scroll view above has this object as its content,
 * it looks every frame.
 */
#include "ui/widgets/ShowWholeChildrenOnly.h"

#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/graphics/GraphicGroup.h"
#include "engine/gui/layout/Rect.h"
#include "ui/widgets/CustomHorizontalBox.h"

namespace velmora {

void ShowWholeChildrenOnly::OnStart() {
    for (SceneObject* above = Object().Parent(); above && !_isWatched; above = above->Parent()) {
        auto* view = above->GetComponent<ScrollView>();
        // A scroll view that scrolls something else is passed over, and the search goes on
        // upwards.
        if (!view || &view->Content().Object() != &Object()) continue;
        view->OnValueChanged.Subscribe(this, [this](Vec2) { LookAgain(); });
        _isWatched = true;
    }
    if (auto* row = GetComponent<CustomHorizontalBox>()) row->OnRegenerate.Subscribe(this, [this] { LookAgain(); });
}

void ShowWholeChildrenOnly::OnAfterFrame() {
    // Within half a unit, so that a tile that ends on the edge counts as whole.
    constexpr float SLACK = 0.5f;
    if (_isWatched && _looksDue == 0) return;
    if (_looksDue > 0) --_looksDue;
    SceneObject* parent = Object().Parent();
    if (!parent) return;
    const Box room = Rect::Of(*parent).ScreenBounds();
    Object().ForEachChild([&](SceneObject& child) {
        if (!child.IsActiveSelf()) return;
        const Box bounds = Rect::Of(child).ScreenBounds();
        const bool isWhole = bounds.min.x >= room.min.x - SLACK && bounds.max.x <= room.max.x + SLACK;
        auto* group = child.GetComponent<GraphicGroup>();
        if (!group && isWhole) return;
        // Made once a child first has to hide. Opacity leaves the child active, so the check above
        // still lets it come back.
        if (!group) group = child.AddComponent<GraphicGroup>();
        group->SetOpacity(isWhole ? 1 : 0);
        group->SetTakesPointer(isWhole);
    });
}

}  // namespace velmora
