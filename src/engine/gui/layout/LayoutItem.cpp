/*
 * Answers what a parent's layout asks about a child, and disturbs that layout whenever the answer
 * may have changed. An object without an enabled `LayoutItem` is not ignored and has no share of
 * the spare room.
 */
#include "engine/gui/layout/LayoutItem.h"

#include "engine/gui/Enabled.h"
#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {

void LayoutItem::Describe(Fields<LayoutItem>& fields) {
    fields.Add("flexible", &LayoutItem::_flexible).Add("ignore", &LayoutItem::_isIgnored);
}

bool LayoutItem::IsIgnored(const SceneObject& object) {
    const auto* const item = EnabledComponent<LayoutItem>(object);
    return item && item->_isIgnored;
}

float LayoutItem::FlexibilityOf(const SceneObject& object, EAxis axis) {
    const auto* const item = EnabledComponent<LayoutItem>(object);
    return item ? Along(axis, item->_flexible) : 0;
}

void LayoutItem::SetFlexible(Vec2 shares) {
    _flexible = shares;
    DisturbParent();
}

void LayoutItem::SetIgnored(bool ignored) {
    // Must be set before the call below, which reads it through `IsIgnored`.
    _isIgnored = ignored;
    DisturbParent();
}

void LayoutItem::DisturbParent() {
    // `ForEachItem` skips an ignored child, so no layout will place it again and it has to leave
    // its slot here.
    if (auto* const rect = GetComponent<Rect>(); rect && IsIgnored(Object())) rect->LeaveSlot();
    // Starts from the parent, because the search for the outermost layout stops at an ignored
    // object and would never reach the parent from there.
    if (SceneObject* const parent = Object().Parent()) Layouts::Invalidate(*parent);
}

}  // namespace velmora::inline engine
