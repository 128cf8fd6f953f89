/*
 * Raises the scroll bar's handle to the minimum size at the start and again whenever the view
 * scrolls. With a minimum of 0.2, a handle of 0.05 becomes 0.2 and one of 0.5 is left alone.
 */
#include "ui/widgets/UIScrollHandle.h"

#include "engine/gui/controls/ScrollBar.h"
#include "engine/gui/controls/ScrollView.h"

namespace velmora {

void UIScrollHandle::Describe(Fields<UIScrollHandle>& fields) {
    fields.Add("_scrollbar", &UIScrollHandle::_scrollbar).Add("_minimumSize", &UIScrollHandle::_minimumSize);
}

void UIScrollHandle::SetHandleSize() {
    if (_scrollbar->HandleSize() < _minimumSize) _scrollbar->SetHandleSize(_minimumSize);
}

void UIScrollHandle::OnStart() {
    RequireComponent<ScrollView>()->OnValueChanged.Subscribe(this, &UIScrollHandle::SetHandleSize);
    SetHandleSize();
}

}  // namespace velmora
