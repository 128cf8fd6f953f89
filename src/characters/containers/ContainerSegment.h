#pragma once

#include "characters/containers/ContainerEnums.h"
#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

class ContainerSub;

/// One piece of a container that opens by itself: a lid, a drawer, a storey. It shows the parts of its state.
class ContainerSegment final : public Component, public IListenToClick {
public:
    using ContainerEvent = Event<EContainerState>;
    using ContainerEventWithContext = Event<ContainerSegment*, EContainerState>;
    /// The object, the shift in which it is held, and whether it is drawn between the back and front parts.
    using ContainerAttachmentEvent = Event<SceneObject*, EShiftMode, bool>;

    /// What the objects of segments are called.
    static constexpr std::string_view OBJECT_NAME = "Segment";

    /// The part that a segment's child of that name is. Any unknown name stands for the special additions.
    static EContainerSegmentElement ElementNamed(std::string_view name);

    // What the events of the same names say, for every segment; the tutorial follows these.
    static inline ContainerEvent OnAnyContainerStateChanged;
    static inline ContainerAttachmentEvent OnAnyObjectAttached;
    static inline ContainerAttachmentEvent OnAnyObjectDetached;

    ContainerSub* Container() const;
    EContainerState State() const { return _state; }
    /// The object of a part, if it has that part.
    SceneObject* Child(EContainerSegmentElement element) const { return _parts[element]; }
    SceneObject* ClosedChild() const { return Child(EContainerSegmentElement::Closed); }
    SceneObject* ClosedFrontChild() const { return Child(EContainerSegmentElement::ClosedFront); }
    SceneObject* OpenBackChild() const { return Child(EContainerSegmentElement::OpenedBack); }
    SceneObject* OpenFrontChild() const { return Child(EContainerSegmentElement::OpenedFront); }
    SceneObject* OpenRegularAdditionsChild() const { return Child(EContainerSegmentElement::RegularOpenAdditions); }
    SceneObject* OpenSpecialAdditionsChild() const { return Child(EContainerSegmentElement::SpecialOpenAdditions); }
    bool HasOpenParts() const { return OpenBackChild() || OpenFrontChild(); }
    bool HasClosedParts() const { return ClosedChild() || ClosedFrontChild(); }
    bool IsNotStateSwitchable() const { return !HasOpenParts() || !HasClosedParts(); }
    /// Whether a thing that is seen in that state is drawn between the back and front parts.
    bool ShouldLinkToGroupInState(EContainerState state) const;

    // Unless forced, these are refused when it has no parts for the new state.
    void Open(bool force, bool special);
    void Close(bool force);
    /// Raises the events even if the state stays the same. Whatever is not open closes it.
    void ForceToState(EContainerState state);
    // These two change only which additions are shown.
    void ActivateRegularOpen() const;
    void ActivateSpecialOpen() const;

    void LinkChildren();
    /// Finds its parts anew and shows those of its state.
    void Regenerate();
    void SendToObjectLayer(int layer) const;
    void ReturnToRegularLayer() const;

    void OnClick() override;
    bool IsVisiblyInteractable(bool withPriority) const override;

    ContainerEvent OnContainerStateChanged;
    ContainerEventWithContext OnContainerStateChangedWithContext;
    /// A change was refused; carries the state that was asked for.
    ContainerEventWithContext OnContainerStateChangeAttemptWithContext;
    ContainerAttachmentEvent OnObjectAttached;
    ContainerAttachmentEvent OnObjectDetached;

    int SegmentIndex = 0;

private:
    void OnCreate() override;

    void Enter(EContainerState state);

    EContainerState _state = EContainerState::Invalid;
    PerSegmentElement<Ref<SceneObject>> _parts;
    std::int64_t _lastClickFrame = -1;
};

}  // namespace velmora
