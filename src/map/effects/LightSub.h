#pragma once

#include <memory>
#include <vector>

#include "core/flow/KeptThroughTestPlay.h"
#include "map/effects/TwoDLightSettings.h"
#include "map/rendering/IIndividuallyRecolourable.h"
#include "map/shifts/IListenToShift.h"

namespace velmora {

enum class EContainerState;

/// Owns an entity's lights, which a template brings along or a payload describes. They are on or off per shift, are
/// switched by a click or by a container, may follow a colour group, and are mirrored with the entity.
class LightSub final : public Component,
                       public IEntitySub,
                       public IListenToShift,
                       public IListenToClick,
                       public IKeptThroughTestPlay {
public:
    using OnLightToggledEvent = Event<>;

    static void Describe(Fields<LightSub>& fields);

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;

    bool IsALightEnabled() const;
    /// Switches each light over, in the current shift.
    void ExecuteClick();
    bool CanBeStateSwitched() const { return _canBeStateSwitched; }

    void OnClick() override;
    bool IsVisiblyInteractable(bool withPriority) const override { return !withPriority && _canBeStateSwitched; }

    void OnShift(EShiftMode, EShiftMode) override { RefreshLights(); }
    void OnShiftRemoved(EShiftMode) override { CollapseStates(EShiftMode::Primary); }
    void OnDisableInCurrentShift(EShiftMode mode) override { CollapseStates(Shift::GetOppositeShiftMode(mode)); }
    void OnEnableInOtherShift(EShiftMode mode) override { OnDisableInCurrentShift(mode); }

    void NoteBeforeTestPlay() override;
    /// Each light is on or off in each shift as its author left it. Effects that follow the lights give themselves
    /// back, so nothing is told of it.
    void GiveBackAfterTestPlay() override;

    OnLightToggledEvent OnLightToggled;

private:
    struct OwnedLight {
        bool FollowsColour() const { return linkedGroup > EColourGroupType::NotColourable; }

        std::unique_ptr<TwoDLightSettings> settings;
        Ref<Light> light;
        EColourGroupType linkedGroup = EColourGroupType::Invalid;
    };

    void OnCreate() override;

    void GenerateSettings();
    EColourGroupType LinkedGroupAt(std::size_t position) const;
    Routine LinkToEntity();
    Routine LinkToContainer();

    void OnRecoloured(EColourGroupType colourGroup, Colour colour);
    void OnContainerStateChanged(EContainerState state);
    void CollapseStates(EShiftMode keptMode);
    /// Brings each light's state and placement in line with the shift, and with the entity's visibility and mirroring.
    void RefreshLights();

    /// By light; a missing one counts as `Invalid`.
    std::vector<EColourGroupType> _linkedColourGroups;
    std::vector<OwnedLight> _lights;
    Ref<IRendererTouchpoint> _rendererTouchpoint;
    bool _canBeStateSwitched = true;
    bool _gameplayToggleable = true;
    /// By light.
    NotedForTestPlay<std::vector<ShiftableValue<bool>>> _authorsStates;
};

}  // namespace velmora
