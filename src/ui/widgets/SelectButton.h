#pragma once

#include <optional>
#include <unordered_map>

#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Image;
}  // namespace engine

/// One option of a group in which one is selected at a time. The selected one shows its style's "on" look.
class SelectButton final : public ButtonAction {
public:
    /// The previous selection, which may be none, and the next.
    using SelectionChangeEvent = Event<SelectButton*, SelectButton*>;
    using PressedEvent = Event<>;

    static constexpr int NO_GROUP = -1;

    static void Describe(Fields<SelectButton>& fields);

    /// The lowest group that is not registered.
    static int GetNextAvailableIdentifier(bool claim);
    static void ReleaseIdentifierClaim(int id) { _selectedButton.erase(id); }
    /// Deselects the group's button, and releases the group.
    static void ClearSelection(int id);

    void OnPressed() override { Select(); }
    void Select();
    /// Raises nothing.
    void Deselect();
    bool IsSelected() const;
    int LinkedIdentifier() const { return _linkedIdentifier; }
    void SetLinkedIdentifier(int id);

    SelectionChangeEvent SelectionChange;
    SelectionChangeEvent OnDeselected;
    PressedEvent OnPressedWhileSelected;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void ShowSelected(bool isSelected);

    static inline std::unordered_map<int, Ref<SelectButton>> _selectedButton;

    bool _selectOnStart = false;
    bool _selectOnEnable = false;
    int _linkedIdentifier = NO_GROUP;
    /// If not given, an image with a style is left to that, and any other turns blue.
    std::optional<Colour> _selectedColor;
    Ref<Image> _imageToSelect;
    /// Kept while the image is tinted.
    std::optional<Colour> _imageOriginalColor;
};

/// Lets a press on the selected option clear the choice.
class DeselectableSelectButton final : public Component {
public:
    using DeselectEvent = Event<>;

    void DoDeselect();

    DeselectEvent OnDeselect;

private:
    void OnCreate() override;
};

}  // namespace velmora
