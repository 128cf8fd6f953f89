/*
 * Runs the state of one segment: its parts are found among the child objects by name, and each
 * change of state shows some and hides the rest. A click or a call to open or close first checks
 * that parts for the new state exist, then goes through one common step that stores the state,
 * switches the parts and raises the events. Parts have to be linked before that check can succeed,
 * so creation links them and then settles on a state.
 */
#include "characters/containers/ContainerSegment.h"

#include "characters/containers/ContainerSegmentSpriteData.h"
#include "characters/containers/ContainerSub.h"
#include "core/util/LayeringConsts.h"
#include "core/util/SceneObjectExtension.h"

namespace velmora {
namespace {

using EElement = EContainerSegmentElement;

// The back and front of an open segment show in both open states, and the additions in just one.
// In OpenSpecial that gives back, front and special additions, with the other three parts hidden.
bool IsShownIn(EElement element, EContainerState state) {
    switch (element) {
        case EElement::Closed:
        case EElement::ClosedFront: return state == EContainerState::Closed;
        case EElement::RegularOpenAdditions: return state == EContainerState::Open;
        case EElement::SpecialOpenAdditions: return state == EContainerState::OpenSpecial;
        default: return IsOpened(state);
    }
}

}  // namespace

EContainerSegmentElement ContainerSegment::ElementNamed(std::string_view name) {
    const auto found = std::ranges::find(SEGMENT_ELEMENTS, name, &ContainerSegmentSpriteData::NameOf);
    return found == SEGMENT_ELEMENTS.end() ? EElement::SpecialOpenAdditions : *found;
}

void ContainerSegment::OnCreate() {
    Regenerate();
}

ContainerSub* ContainerSegment::Container() const {
    return GetComponentAbove<ContainerSub>();
}

// When closed, a thing can lie between back and front only if there is a closed front part to
// cover it.
bool ContainerSegment::ShouldLinkToGroupInState(EContainerState state) const {
    return IsOpened(state) || (state == EContainerState::Closed && ClosedFrontChild());
}

void ContainerSegment::Open(bool force, bool special) {
    const EContainerState state = special ? EContainerState::OpenSpecial : EContainerState::Open;
    force || HasOpenParts() ? Enter(state) : OnContainerStateChangeAttemptWithContext.Raise(this, state);
}

void ContainerSegment::Close(bool force) {
    const EContainerState state = EContainerState::Closed;
    force || HasClosedParts() ? Enter(state) : OnContainerStateChangeAttemptWithContext.Raise(this, state);
}

// States that describe things inside count as not open here, so OpenFront ends up as Closed.
void ContainerSegment::ForceToState(EContainerState state) {
    Enter(IsOpened(state) ? state : EContainerState::Closed);
}

void ContainerSegment::Enter(EContainerState state) {
    // Must be worked out before the state is overwritten. Leaving Invalid is the first settling
    // and not a change, so the event for every segment stays silent then, while the segment's own
    // two are raised.
    const bool isChange = _state != EContainerState::Invalid && _state != state;
    _state = state;
    for (const EElement element : SEGMENT_ELEMENTS) {
        SceneObjectExtension::SetShown(Child(element), IsShownIn(element, state));
    }
    OnContainerStateChanged.Raise(state);
    OnContainerStateChangedWithContext.Raise(this, state);
    if (isChange) OnAnyContainerStateChanged.Raise(state);
}

void ContainerSegment::ActivateRegularOpen() const {
    SceneObjectExtension::Enable(OpenRegularAdditionsChild());
    SceneObjectExtension::Disable(OpenSpecialAdditionsChild());
}

void ContainerSegment::ActivateSpecialOpen() const {
    SceneObjectExtension::Enable(OpenSpecialAdditionsChild());
    SceneObjectExtension::Disable(OpenRegularAdditionsChild());
}

void ContainerSegment::LinkChildren() {
    // Cleared first, so that a part whose child is gone does not linger. If two children stand for
    // the same part, the one visited later is kept.
    _parts = {};
    Object().ForEachChild([&](SceneObject& child) { _parts[ElementNamed(child.Name())] = &child; });
    ReturnToRegularLayer();
}

void ContainerSegment::Regenerate() {
    LinkChildren();
    // An open segment re-enters its state unchecked, even if its open parts are gone. Otherwise
    // closing may be refused, and a new segment without closed parts then stays Invalid and
    // ignores clicks.
    IsOpened(_state) ? Enter(_state) : Close(false);
}

void ContainerSegment::SendToObjectLayer(int layer) const {
    for (SceneObject* part : _parts) {
        if (part) part->SetLayer(layer);
    }
}

void ContainerSegment::ReturnToRegularLayer() const {
    for (const EElement element : SEGMENT_ELEMENTS) {
        if (!Child(element)) continue;
        Child(element)->SetLayer(IsFrontElement(element) ? LayeringConsts::CONTAINER_OUTSIDE_OBJECT_LAYER
                                                         : LayeringConsts::CONTAINER_INSIDE_OBJECT_LAYER);
    }
}

void ContainerSegment::OnClick() {
    // One click may hit several of its parts.
    if (std::exchange(_lastClickFrame, Time::Frame()) == Time::Frame()) return;
    // A click opens only to the regular state, so a segment in OpenSpecial that is clicked shut
    // and clicked again comes back as Open.
    if (IsOpened(_state)) {
        Close(false);
    } else if (_state == EContainerState::Closed) {
        Open(false, false);
    }
}

bool ContainerSegment::IsVisiblyInteractable(bool withPriority) const {
    if (withPriority) return false;
    const ContainerSub* container = Container();
    return !container || !container->IsNotStateSwitchable();
}

}  // namespace velmora
