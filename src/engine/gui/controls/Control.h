#pragma once

#include <array>

#include "engine/gui/events/Targets.h"
#include "engine/gui/graphics/Style.h"

namespace velmora::inline engine {

/// Something that the player can point at, press and select. The styled images in and below its object show its state.
/// Overrides of the handlers call the ones here.
class Control : public Component, public IHoverTarget, public IPressTarget, public ISelectionTarget {
public:
    static void Describe(Fields<Control>& fields);

    /// Its own switch; see also `IsUsable`.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Whether it is active and interactable, and no group above it says otherwise.
    bool IsUsable() const;

    /// Where a move takes the selection; without a link it stays, unless a `NavigationArea` above knows better.
    Control* Link(ENavigation direction) const { return _links[static_cast<int>(direction)]; }
    void SetLink(ENavigation direction, Control* target) { _links[static_cast<int>(direction)] = target; }
    void ClearLinks() { _links = {}; }

    void Select();
    bool IsSelected() const;
    bool IsHovered() const { return _hoverCount > 0; }
    bool IsHeld() const { return _isHeld; }
    EControlState State() const;
    /// Whether its images use their styles' "on" variants.
    virtual bool ShowsAsOn() const { return _showsAsOn; }
    /// For a button that stands for the chosen tab or tool.
    void SetShowsAsOn(bool on) { _showsAsOn = on; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnMove(ENavigation direction) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Looks pressed for a moment, since a submit has no duration of its own.
    void ShowPress();

private:
    template <ENavigation Direction>
    void ReadLink(Ref<Control> target) {
        SetLink(Direction, target);
    }

    std::array<Ref<Control>, 4> _links;
    double _looksPressedUntil = 0;
    int _hoverCount = 0;
    bool _isHeld = false;
    bool _isInteractable = true;
    bool _showsAsOn = false;
};

}  // namespace velmora::inline engine
