#pragma once

#include "engine/base/Colour.h"
#include "play/list/ObjectivePreview.h"

namespace velmora {

class ObjectiveShiftHint;

/// One objective in a list: its picture, the shifts in which it can be seen, and its hint. It leaves soon after the
/// find.
class ObjectiveUIElement final : public ObjectivePreview {
public:
    using DisplayHintEvent = Event<const std::string&>;
    using ObjectiveUiEvent = Event<ObjectiveUIElement*>;

    static constexpr float SECONDS_SHOWN_AS_FOUND = 2;

    static void Describe(Fields<ObjectiveUIElement>& fields);

    void LinkObjective(ObjectivePtr objective);
    const InternalObjective* LinkedInternalObjective() const { return LinkedObjective()->AsInternal(); }
    /// Has the pointer highlight it and show its hint.
    void LinkHighlighting();

    bool IsHighlighted() const { return _highlighted; }
    void SetHighlighted(bool highlighted);
    void SetHintActive(bool active) const;
    std::string GetHintMessage() const;

    /// Carries the empty text to clear the hint.
    DisplayHintEvent OnDisplayHint;
    /// Raised only when it becomes highlighted.
    ObjectiveUiEvent OnHighlightChanged;
    /// It was found, and has left the list.
    Event<> OnHidden;

private:
    void OnEnable() override { ShowShifts(); }
    void OnDestroy() override { DropHighlight(); }
    void OnPictureDrawn(bool succeeded) override;

    void ShowShifts() const;
    void ShowAsFound(bool found) const;
    void DropHighlight();
    void OnFound();
    Routine HideSoon();
    void OnObjectiveReset(const ObjectivePtr& objective);
    void OnObjectiveRemoved(const ObjectivePtr& objective);

    Ref<Image> _imageToColourShift;
    Ref<ObjectiveShiftHint> _primaryShift;
    Ref<ObjectiveShiftHint> _secondaryShift;
    Colour _baseColor = Colour::WHITE;
    Colour _shiftColour{0, 1, 0, 1};
    Ref<SceneObject> _selectionBorder;
    Ref<SceneObject> _foundMark;
    /// Stands in for a picture that is not shown.
    Ref<SceneObject> _unknownMark;
    /// Where the primary icon moves when it shares the room with the secondary one.
    Vec2 _leftAnchorMin{0, 0};
    Vec2 _leftAnchorMax{0.5f, 1};

    bool _highlighted = false;
    RoutineHandle _hide;
};

}  // namespace velmora
