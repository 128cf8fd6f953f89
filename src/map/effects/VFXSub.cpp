/*
 * Spawns an entity's effect and keeps its place, mirroring and playing in step with the entity.
 * TrySpawnVFX resolves the id to data and starts SpawnParticle, which waits a frame, makes the
 * object, links it and matches its state. The wanted state per shift is held in _isPlayingShift;
 * clicks, lights and shift changes alter or reread it, and MatchActiveState carries it over to the
 * particles. Variants already spawned stay in _effects by index, so that they can be played again.
 */
#include "map/effects/VFXSub.h"

#include "core/util/Log.h"
#include "core/util/MathUtility.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/render/particles/ParticleSystem.h"
#include "map/effects/EffectDatabases.h"
#include "map/effects/LightSub.h"
#include "map/effects/VFXLayering.h"
#include "map/files/MapSerializer.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

constexpr std::size_t FIELD_COUNT = 4;

}  // namespace

void VFXSub::Describe(Fields<VFXSub>& fields) {
    fields.Add("_vfxDataID", &VFXSub::_vfxDataID)
        .Add("_syncWithLight", &VFXSub::_syncWithLight)
        .Add("_isPlayingShift", &VFXSub::SetPlaying)
        .Add("Offset", &VFXSub::Offset);
}

VFXSub::VFXSub() = default;
VFXSub::~VFXSub() = default;

void VFXSub::OnCreate() {
    TrySpawnVFX();
    Shift::Instance().OnShiftModeAdded.Subscribe(this, &VFXSub::OnShiftModeAdded);
}

void VFXSub::OnEnable() {
    // This also answers the visibility component's event, so both the activity of the object and
    // the shift are checked again.
    if (IsEntityInShift()) OnEnabled();
}

void VFXSub::OnDestroy() {
    for (const auto& effect : _effects) {
        if (effect) effect->Destroy();
    }
}

std::string VFXSub::Serialize(ESerializationType) {
    // The offset is written as on the unmirrored entity, since Mirror reflects it again after
    // loading.
    return SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, _vfxDataID, GetSerializeOffset(),
                                     _isPlayingShift, _syncWithLight);
}

void VFXSub::Deserialize(std::string_view data, ESerializationType) {
    if (data.empty()) return;
    const TextParts fields = SerializationHelper::SplitVariables(data);
    // Text with another number of fields leaves the members as they were, but a spawn is still
    // tried with the id at hand.
    if (fields.size() == FIELD_COUNT) ReadSharedFields(fields);
    TrySpawnVFX();
}

void VFXSub::ReadSharedFields(const TextParts& fields) {
    SerializationHelper::Deserialize(_vfxDataID, fields[0]);
    SerializationHelper::Deserialize(Offset, fields[1]);
    SerializationHelper::Deserialize(_isPlayingShift, fields[2]);
    SerializationHelper::Deserialize(_syncWithLight, fields[3]);
}

// An id that is negative or unknown also clears the linked data, which makes a spawn still waiting
// for its frame give up. True means that a spawn was started, not that the effect exists.
bool VFXSub::TrySpawnVFX() {
    _linkedData = _vfxDataID < 0 ? nullptr : VFXDatabase::Instance()->GetObjectByID(_vfxDataID);
    if (!_linkedData) return false;
    StartSpawning(GetRandomVFXIndex());
    return true;
}

int VFXSub::GetRandomVFXIndex() const {
    return _linkedData ? _linkedData->RandomVariant() : 0;
}

void VFXSub::StartSpawning(int index) {
    RoutineAssistant::AssistRoutine(SpawnParticle(index));
}

Routine VFXSub::SpawnParticle(int index) {
    // The effect is made after the wait, so that none is left behind by an entity that goes meanwhile.
    co_await NextFrame();
    // Everything is checked after the wait, as the data may by then be gone or have fewer variants
    // than the index needs.
    if (!_linkedData || index >= std::ssize(_linkedData->Assets) || IsDestroyed()) co_return;

    StopVariants();
    // The list only grows. Index 2 on an empty list gives three slots, of which 0 and 1 stay
    // empty.
    _effects.resize(std::max<std::size_t>(_effects.size(), index + 1));
    if (_effects[index]) _effects[index]->Destroy();
    // Made out of view, because it gets its real place only in PlaceEffects below.
    SceneObject& effect = *_linkedData->Assets[index]->Instantiate(CameraController::OUTSIDE_VIEW_HIDDEN_POSITION);
    _particleObject = _effects[index] = &effect;
    _activeIndex = index;

    OnSpawned(effect);
    if (auto* layering = effect.GetComponent<VFXLayering>()) layering->HookTo(&Object());
    // Mirror acts on changes alone, so a variant that arrives when the entity is already mirrored
    // has to be turned here.
    if (_isMirrored) FlipEffect(effect);
    LinkToEntity();
    PlaceEffects();
    // Must come before MatchActiveState, which plays or stops by the state that this may change.
    SyncWithLight();
    MatchActiveState(index);
    // Comes last, since the steps above may have started an effect whose entity is not shown in
    // this shift.
    if (!IsEntityInShift()) OnDisabled();
}

void VFXSub::LinkToEntity() {
    // Each spawn passes here, but the events are to be subscribed to once.
    if (std::exchange(_isLinked, true)) return;
    if (auto* visibility = GetComponent<EnabledByShiftSub>()) {
        visibility->OnEnabled.Subscribe(this, &VFXSub::OnEnable);
        visibility->OnDisabled.Subscribe(this, &VFXSub::OnDisabled);
    }
    if (auto* lights = GetComponent<LightSub>(); lights && _syncWithLight)
        lights->OnLightToggled.Subscribe(this, &VFXSub::OnLightToggled);

    _rendererTouchpoint = GetComponent<IRendererTouchpoint>();
    if (!_rendererTouchpoint) return;
    _rendererTouchpoint->AssignToMirrorEvent(this, &VFXSub::Mirror);
    // The event tells of later flips; one that is already in place is picked up by this routine.
    RoutineAssistant::AssistRoutine(MirrorOnceLoaded());
}

Routine VFXSub::MirrorOnceLoaded() {
    while (!_rendererTouchpoint->IsDoneLoading()) co_await NextFrame();
    Mirror();
}

void VFXSub::Mirror() {
    // Does nothing when both agree, so it may be called repeatedly without reflecting the offset
    // twice.
    if (_rendererTouchpoint->GetIsFlipped() == _isMirrored) return;
    Offset = MirroredOffset();
    // Has to change before the loop, as FlipEffect passes it on.
    _isMirrored = !_isMirrored;
    for (const auto& effect : _effects) {
        if (effect) FlipEffect(*effect);
    }
    PlaceEffects();
}

void VFXSub::FlipEffect(SceneObject& effect) const {
    if (auto* layering = effect.GetComponent<VFXLayering>()) return layering->Flip(_isMirrored);
    Log::PostLog(ESeverity::Warning,
                 "The particle object {0} does not contain a VFXLayeringComponent, so it can't call the flip method. "
                 "The particles will not be flipped.",
                 effect.Name());
}

Vec2 VFXSub::MirroredOffset() const {
    const Vec2 reference = _rendererTouchpoint->GetMirrorReferencePoint();
    // An entity that shows only this effect names the effect's own place, and mirrors about itself.
    const bool isOwnPlace = _particleObject && reference == Vec2(_particleObject->LocalPosition());
    // The pivot is the reference's x, or 0 for an effect in its own place. The height is never
    // changed.
    return {MathUtility::ReflectValueAcrossPivot(isOwnPlace ? 0 : reference.x, Offset.x), Offset.y};
}

Vec2 VFXSub::GetParticlePosition() const {
    return Vec2(Position()) + Offset + (_linkedData ? Vec2(_linkedData->OffsetOf(0)) : Vec2(0));
}

void VFXSub::PlaceEffects() {
    for (int index = 0; index < std::ssize(_effects); ++index) {
        if (_effects[index] && _linkedData)
            _effects[index]->SetPosition(Vec3(Vec2(Position()) + Offset, 0) + _linkedData->OffsetOf(index));
    }
}

void VFXSub::OnClick() {
    // An effect that follows the lights ignores clicks and is switched through OnLightToggled.
    if (!_syncWithLight) ToggleVfx();
}

void VFXSub::LinkToActions(ActionByElement& actionByElement) {
    // The action holds a reference that it tests first, since it may be called after this
    // component is gone.
    AddAction(actionByElement, EContextElement::VFXToggle, [self = Ref(this)] {
        if (self) self->OnClick();
    });
}

void VFXSub::ToggleVfx() {
    const int index = GetRandomVFXIndex();
    ParticlesOf(index) ? ToggleActiveState(index) : StartSpawning(index);
}

void VFXSub::ToggleActiveState(int index) {
    const bool isPlaying = _isPlayingShift.Current();
    const ParticleSystem* active = ParticlesOf(_activeIndex);
    // An effect that plays once may have run out while its state still says playing; it is then
    // played again instead of stopped.
    if (isPlaying && active && active->IsAlive()) {
        StopVariants();
    } else {
        ParticlesOf(index)->Play();
        _activeIndex = index;
    }
    _isPlayingShift.ChangeCurrentValue(!isPlaying);
}

void VFXSub::StopVariants() {
    for (int index = 0; index < std::ssize(_effects); ++index) {
        ParticleSystem* particles = ParticlesOf(index);
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
    }
}

void VFXSub::MatchActiveState(int index) {
    ParticleSystem* particles = ParticlesOf(index);
    if (particles) _isPlayingShift.Current() ? particles->Play() : particles->Stop();
}

void VFXSub::SyncWithLight() {
    const auto* lights = _syncWithLight ? GetComponent<LightSub>() : nullptr;
    // The light decides. Comparing first avoids writing a value that is already there.
    if (lights && lights->IsALightEnabled() != _isPlayingShift.Current())
        _isPlayingShift.ChangeCurrentValue(lights->IsALightEnabled());
}

void VFXSub::OnLightToggled() {
    SyncWithLight();
    MatchActiveState(_activeIndex);
}

void VFXSub::ShiftFunctionality(EShiftMode, EShiftMode) {
    // Before the first spawn there is nothing to match, and SpawnParticle does both steps itself
    // when it finishes.
    if (_activeIndex < 0) return;
    SyncWithLight();
    // An effect that plays once would otherwise start again with every shift.
    if (!IsOneShot()) MatchActiveState(_activeIndex);
}

void VFXSub::GiveBackAfterTestPlay() {
    _authorsPlaying.GiveBack([this](const ShiftableValue<bool>& isPlaying) {
        _isPlayingShift = isPlaying;
        if (_activeIndex >= 0 && !IsOneShot()) MatchActiveState(_activeIndex);
    });
}

void VFXSub::OnShiftModeAdded(EShiftMode mode, EShiftType) {
    // A map that is being read announces a shift for which this effect already has its saved state.
    if (!MapSerializer::IsReading()) _isPlayingShift.RegisterValue(mode, _isPlayingShift.Current());
}

void VFXSub::RegisterPlaying(EShiftMode mode, bool isPlaying) {
    // Returning early lets two shifts go on sharing one entry when nothing changes.
    if (_isPlayingShift[mode] == isPlaying) return;
    // Where the two shifts shared one entry, the other keeps what it had.
    const EShiftMode other = Shift::GetOppositeShiftMode(mode);
    _isPlayingShift.RegisterValue(other, _isPlayingShift[other]);
    _isPlayingShift.RegisterValue(mode, isPlaying);
}

void VFXSub::OnEnabled() {
    for (const auto& effect : _effects) SceneObjectExtension::Enable(effect);
    // No shift took place, so the current mode is given as both. The effects are enabled first,
    // and then matched to the state.
    ShiftFunctionality(Shift::Mode(), Shift::Mode());
}

void VFXSub::OnDisabled() {
    for (const auto& effect : _effects) SceneObjectExtension::Disable(effect);
}

bool VFXSub::IsEntityInShift() const {
    // Without a visibility component the entity counts as present in every shift, as long as it is
    // active.
    const auto* visibility = GetComponent<EnabledByShiftSub>();
    return IsActiveAndEnabled() && (!visibility || visibility->IsShown());
}

bool VFXSub::IsEntityShown() const {
    return IsEntityInShift() && _rendererTouchpoint && _rendererTouchpoint->GetEnabled();
}

ParticleSystem* VFXSub::ParticlesOf(int index) const {
    // Covers -1, an index past the end and an empty slot, so callers can pass _activeIndex or a
    // variant not yet spawned.
    const bool exists = index >= 0 && index < std::ssize(_effects) && _effects[index];
    return exists ? _effects[index]->GetComponent<ParticleSystem>() : nullptr;
}

bool VFXSub::IsOneShot() const {
    const ParticleSystem* particles = ParticlesOf(_activeIndex);
    // An effect without particles does not count as one that plays once, so MatchActiveState is
    // still called for it and a subclass can act on it.
    return particles && !particles->looping;
}

}  // namespace velmora
