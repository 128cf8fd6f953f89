/*
 * Refits a row of children whenever the parent's rectangle is resized. The children's sizes are
 * recorded once at the start, so children added later are not restored or counted.
 */
#include "ui/widgets/FitRowToWidth.h"

#include "engine/gui/layout/LineLayout.h"
#include "engine/gui/layout/Rect.h"
#include "ui/text/TextSizing.h"

namespace velmora {

void FitRowToWidth::OnStart() {
    for (SceneObject* child : Object().Children()) {
        Rect& rect = Rect::Of(*child);
        _ownSizes.emplace_back(&rect, rect.Size());
    }
    if (Rect* room = Object().Parent() ? Object().Parent()->GetComponent<Rect>() : nullptr) {
        room->OnResized.Subscribe(this, &FitRowToWidth::Fit);
    }
    Fit();
}

void FitRowToWidth::Fit() {
    SceneObject* parent = Object().Parent();
    if (!parent || _ownSizes.empty()) return;
    // Starting again from the recorded sizes lets buttons grow back after an earlier shrink.
    for (const auto& [rect, size] : _ownSizes) {
        if (rect) rect->SetSize(size);
    }
    const auto* layout = GetComponent<LineLayout>();
    const float gaps = layout ? layout->Spacing() * static_cast<float>(_ownSizes.size() - 1) : 0;
    const Vec2 room = Rect::Of(*parent).Size();
    // Each child gets an equal share: a room of 620 with three children and spacing 10 gives (620
    // - 20) / 3 = 200.
    const float width = (room.x - gaps) / static_cast<float>(_ownSizes.size());
    RequireComponent<UniformlyResizeChildren>()->ResizeWithin(Vec2(width, room.y));
}

}  // namespace velmora
