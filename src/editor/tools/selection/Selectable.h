#pragma once

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

namespace velmora {

class IRendererTouchpoint;
class SelectableLock;

enum class ESelectionState {
    Invalid,
    Selected,
    /// Taken along by the container that holds it.
    SoftSelected,
    NotSelected
};

/// Lets the editor select an object, and tints the object while it is selected. Only `ArchitectSelector` changes that.
class Selectable final : public Component {
public:
    using SelectionEvent = Event<Selectable*, ESelectionState>;

    static void Describe(Fields<Selectable>& fields);

    ESelectionState SelectionState() const { return _selectionState; }
    void Select(bool soft);
    void Deselect();

    /// What the player knows the object as.
    std::string DisplayName() const;
    IRendererTouchpoint* GetTouchpoint() const;
    SelectableLock* Lock() const;
    bool HasActiveLock() const;

    /// Whether the selection rectangle passes it by.
    bool DisableMultiSelect = false;
    SelectionEvent OnSelected;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine RequireTouchpoint();

    ESelectionState _selectionState = ESelectionState::NotSelected;
    Colour _initialColour = Colour::WHITE;
};

/// While active, pins its object in the selection, and admits only those whose own lock names that object as parent.
class SelectableLock final : public Component {
public:
    void SetParent(Selectable* parent) { Parent = parent; }
    void ReleaseLock() { Active = false; }

    bool Active = false;
    Ref<Selectable> Parent;
};

}  // namespace velmora
