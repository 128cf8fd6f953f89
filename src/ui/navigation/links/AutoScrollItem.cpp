/*
 * On selection by gamepad, compares the screen bounds of the entry, the viewport and the content,
 * and scrolls just far enough to show the entry plus a margin. An entry that is fully visible, or
 * content that fits its view, leaves the position alone.
 */
#include "ui/navigation/links/AutoScrollItem.h"

#include "core/util/Log.h"
#include "engine/gui/controls/Control.h"
#include "input/InputManager.h"

namespace velmora {

void AutoScrollItem::Describe(Fields<AutoScrollItem>& fields) {
    fields.Add("_marginPercent", &AutoScrollItem::_marginPercent).Add("_scrollRect", &AutoScrollItem::_scrollRect);
}

void AutoScrollItem::OnStart() {
    if (GetComponent<Control>()) return;
    Log::PostLog(ESeverity::Error,
                 "This script requries a selectable ui element to function. No selectable was found!");
}

void AutoScrollItem::OnSelect() {
    if (!InputManager::IsUsing(EControlScheme::Gamepad)) return;
    // The scroll view found above is kept for later selections.
    if (!_scrollRect) _scrollRect = GetComponentAbove<ScrollView>();
    if (!_scrollRect)
        return Log::PostLog(ESeverity::Warning, "no scrollrect was found on the parents of this scrollable item");

    const Box view = _scrollRect->Viewport().ScreenBounds();
    const Box entry = Rect::Of(Object()).ScreenBounds();
    const Box content = _scrollRect->Content().ScreenBounds();
    const float travel = content.Size().y - view.Size().y;
    const bool isAbove = entry.max.y > view.max.y;
    if (travel <= 0 || (!isAbove && entry.min.y >= view.min.y)) return;

    const float margin = entry.Size().y * _marginPercent;
    // The wanted bottom edge of the view. With content from 0 to 1000, a view 200 high and an
    // entry from 300 to 340 below it, a margin of 4 gives 296, and 296 / 800 sets the position to
    // 0.37.
    const float viewBottom = isAbove ? entry.max.y + margin - view.Size().y : entry.min.y - margin;
    _scrollRect->SetNormalisedPosition({0, Clamp01((viewBottom - content.min.y) / travel)});
}

}  // namespace velmora
