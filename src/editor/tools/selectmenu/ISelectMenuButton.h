#pragma once

#include <span>

#include "editor/tools/selection/Selectable.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// The one component of a group of the select menu that decides whether the group is shown.
class ISelectMenuButton {
public:
    virtual ~ISelectMenuButton() = default;

    virtual void OnSelectionChanged(Selectable* selectable) = 0;
    virtual void OnMultiSelectionChanged(std::span<Selectable* const> selectables) = 0;
};

/// Leads a group that works on the `T` of a single selected object. The group is its parent.
template <class T>
class SelectMenuButton : public ButtonAction, public ISelectMenuButton {
public:
    void OnSelectionChanged(Selectable* selectable) override {
        T* found = selectable ? selectable->GetComponent<T>() : nullptr;
        _target = found && Accepts(*found) ? found : nullptr;
        Refresh();
    }
    void OnMultiSelectionChanged(std::span<Selectable* const>) final { OnSelectionChanged(nullptr); }

protected:
    virtual bool Accepts(const T&) const { return true; }
    virtual void Refresh() { ShowGroup(_target); }
    void ShowGroup(bool shown) const { Object().Parent()->SetActive(shown); }

    Ref<T> _target;
};

}  // namespace velmora
