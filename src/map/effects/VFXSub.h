#pragma once

#include <vector>

#include "core/flow/KeptThroughTestPlay.h"
#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/IListenToShift.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

inline namespace engine {
class ParticleSystem;
}

class VFXData;

/// An entity's particle effect. It plays or rests per shift, and is switched by a click or follows the entity's lights.
/// The effect is an object of its own, which this component moves, mirrors and destroys.
class VFXSub : public Component,
               public IEntitySub,
               public IListenToClick,
               public IAppearInContextMenu,
               public ICanBeAttachedMultipleTimes,
               public IListenToShift,
               public IKeptThroughTestPlay {
public:
    static void Describe(Fields<VFXSub>& fields);

    VFXSub();
    ~VFXSub() override;

    int VfxDataID() const { return _vfxDataID; }
    void SetVfxDataID(int id) { _vfxDataID = id; }
    void SetSyncWithLight(bool syncWithLight) { _syncWithLight = syncWithLight; }
    /// The variant that was spawned last; null until one has arrived.
    SceneObject* ParticleObject() const { return _particleObject; }
    Vec2 GetParticlePosition() const;
    /// Whether the id names an effect, so that there is or will be something to see.
    bool HasEffect() const { return static_cast<bool>(_linkedData); }

    /// Starts spawning a random variant; false when the id names no effect.
    bool TrySpawnVFX();
    int GetRandomVFXIndex() const;
    virtual void ToggleVfx();

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;

    void OnClick() override;
    bool IsVisiblyInteractable(bool) const override { return false; }

    std::vector<EContextElement> GetContextTypes() const override { return {EContextElement::VFXToggle}; }
    void LinkToActions(ActionByElement& actionByElement) override;
    bool AllowMultiEdit() const override { return true; }

    void OnShift(EShiftMode previousMode, EShiftMode newMode) override { ShiftFunctionality(previousMode, newMode); }
    void OnShiftRemoved(EShiftMode) override { _isPlayingShift.RevertAllToDefault(EShiftMode::Primary); }
    void OnEnableInOtherShift(EShiftMode newMode) override { RegisterPlaying(newMode, true); }
    void OnDisableInCurrentShift(EShiftMode disabledMode) override { RegisterPlaying(disabledMode, false); }

    void NoteBeforeTestPlay() override { _authorsPlaying.Note(_isPlayingShift); }
    /// Plays or rests in each shift as its author left it; an effect that plays once is not started by that.
    void GiveBackAfterTestPlay() override;

    /// From the entity; mirrored while that is.
    Vec2 Offset{0, 0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { OnDisabled(); }
    void OnDestroy() override;

    /// Spawns a variant, hooks it to the entity's order, movement, mirroring and lights, and matches its state. Most
    /// subclasses need only override `OnSpawned` and `MatchActiveState`.
    virtual Routine SpawnParticle(int index);
    /// The new effect object, before it is linked and its state matched.
    virtual void OnSpawned(SceneObject&) {}
    /// Plays or rests the variant as the current shift says.
    virtual void MatchActiveState(int index);
    virtual void ShiftFunctionality(EShiftMode previousMode, EShiftMode newMode);

    /// The four fields with which every effect's payload begins.
    void ReadSharedFields(const TextParts& fields);
    void StartSpawning(int index);
    void SyncWithLight();
    /// Whether the entity is active and its visuals are shown.
    bool IsEntityShown() const;

    int _vfxDataID = -1;
    bool _syncWithLight = true;
    AssetRef<VFXData> _linkedData;
    Ref<SceneObject> _particleObject;
    ShiftableValue<bool> _isPlayingShift{true};
    /// -1 until a spawn has finished.
    int _activeIndex = -1;
    Ref<IRendererTouchpoint> _rendererTouchpoint;

private:
    void LinkToEntity();
    Routine MirrorOnceLoaded();
    void OnShiftModeAdded(EShiftMode mode, EShiftType type);
    void RegisterPlaying(EShiftMode mode, bool isPlaying);
    void SetPlaying(bool isPlaying) { _isPlayingShift = ShiftableValue<bool>(isPlaying); }
    bool IsEntityInShift() const;
    void OnEnabled();
    void OnDisabled();
    void OnTransformChanged() override { PlaceEffects(); }
    void PlaceEffects();
    void Mirror();
    void FlipEffect(SceneObject& effect) const;
    void OnLightToggled();
    void ToggleActiveState(int index);
    void StopVariants();
    Vec2 MirroredOffset() const;
    Vec2 GetSerializeOffset() const { return _isMirrored ? MirroredOffset() : Offset; }
    ParticleSystem* ParticlesOf(int index) const;
    bool IsOneShot() const;

    /// By variant, with gaps for those not spawned.
    std::vector<Ref<SceneObject>> _effects;
    bool _isLinked = false;
    bool _isMirrored = false;
    NotedForTestPlay<ShiftableValue<bool>> _authorsPlaying;
};

}  // namespace velmora
