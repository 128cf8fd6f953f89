/*
 * Plays a random clip per click through the sound manager, or runs a loop on the entity's own
 * audio source. For a loop, _isPlaying records what is wanted, while the source may be silent
 * because the entity is hidden; PlayOn brings the two together again. A loop from a payload must
 * be deserialized before OnStart, which sets up the source and follows the camera. All loops share
 * one static reference to the loop that holds the ambient mixer group, and the others stay in the
 * background group.
 */
#include "map/effects/SFXSub.h"

#include "core/assets/MediaDatabases.h"
#include "core/audio/SoundManager.h"
#include "core/storage/SerializationHelper.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

using SerializationHelper::Join;
using SerializationHelper::VARIABLE_SEPARATOR;

// A loop's payload opens with its flag, playing state and distance, so its clip ids begin at index
// 3; without a loop they begin at 1.
constexpr std::size_t CONTINUOUS_FIELDS = 3;

}  // namespace

void SFXSub::Describe(Fields<SFXSub>& fields) {
    fields.Add("_isContinuous", &SFXSub::_isContinuous)
        .Add("_audioClips", &SFXSub::_audioClips)
        .Add("_maxDistance", &SFXSub::_maxDistance)
        .Add("_isPlaying", &SFXSub::_isPlaying);
}

void SFXSub::OnStart() {
    if (!_isContinuous || !_audioSource) return;
    PrepareContinuousSource();
    auto* visibility = GetComponent<EnabledByShiftSub>();
    if (!visibility) return;
    visibility->OnEnabled.Subscribe(this, &SFXSub::PlayOn);
    visibility->OnDisabled.Subscribe(this, &SFXSub::OnHidden);
    // The events report only changes, so an entity that is hidden from the start has to be
    // silenced here, after the preparation above may have started its loop.
    if (!visibility->IsShown()) OnHidden();
}

// A closed container hides what it holds, which silences its source.
void SFXSub::OnEnable() {
    PlayOn();
}

// The loop stays marked as playing, so that the next click still stops it.
void SFXSub::PlayOn() {
    const auto* visibility = GetComponent<EnabledByShiftSub>();
    if (visibility && !visibility->IsShown()) return;
    if (_isContinuous && _isPlaying && _audioSource && !_audioSource->IsPlaying()) _audioSource->Play();
}

void SFXSub::OnHidden() {
    if (_audioSource) _audioSource->Stop();
}

std::string SFXSub::Serialize(ESerializationType) {
    // The empty last argument ends the text with a separator, so splitting it gives one empty
    // field at the end. A loop with two clips has five values and six fields, and Deserialize
    // reads its clips from indices 3 and 4.
    std::string text = Join(VARIABLE_SEPARATOR, _isContinuous, "");
    if (_isContinuous) text += Join(VARIABLE_SEPARATOR, _isPlaying, _maxDistance, "");
    for (const auto& clip : _audioClips)
        text += Join(VARIABLE_SEPARATOR, SFXDatabase::Instance()->GetIdByObject(clip), "");
    return text;
}

void SFXSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    const TextParts fields = SerializationHelper::SplitVariables(data);
    if (serializationType == ESerializationType::Preview || fields.size() < 2) return;
    SerializationHelper::Deserialize(_isContinuous, fields[0]);
    if (_isContinuous) {
        if (fields.size() <= CONTINUOUS_FIELDS) return;
        SerializationHelper::Deserialize(_isPlaying, fields[1]);
        SerializationHelper::Deserialize(_maxDistance, fields[2]);
        _audioSource = Object().GetOrAddComponent<AudioSource>();
    }
    for (std::size_t index = _isContinuous ? CONTINUOUS_FIELDS : 1; index + 1 < fields.size(); ++index)
        _audioClips.push_back(
            SFXDatabase::Instance()->GetObjectByID(SerializationHelper::Deserialize<int>(fields[index])));
}

void SFXSub::LinkToActions(ActionByElement& actionByElement) {
    AddAction(actionByElement, EContextElement::SFXToggle, [self = Ref(this)] {
        if (self) self->OnClick();
    });
}

void SFXSub::PlayRandomSound() {
    const AssetRef<AudioClip> clip = _audioClips.empty() ? nullptr : Random::Pick(_audioClips);
    // The pick is null for an id the database lacks, and the click then changes nothing.
    if (!clip) return;
    if (!_isContinuous) return SoundManager::Instance()->StartEffectAudioSourceAtPosition(Position(), clip);
    if (_audioSource) ManageContinuousAudioSource(clip);
}

void SFXSub::ManageContinuousAudioSource(const AssetRef<AudioClip>& clip) {
    // Asks the source and not the flag: when a saved loop is first started, _isPlaying is already
    // true while the source is silent, and inverting the flag would stop it.
    _isPlaying = !_audioSource->IsPlaying();
    if (!_isPlaying) return _audioSource->Stop();
    _audioSource->SetClip(clip);
    _audioSource->Play();
}

void SFXSub::GiveBackAfterTestPlay() {
    _authorsPlaying.GiveBack([this](bool isPlaying) {
        if (!_isContinuous || !_audioSource || isPlaying == _isPlaying) return;
        _isPlaying = isPlaying;
        if (!_isPlaying) return _audioSource->Stop();
        // A loop that was silent all along has no clip yet.
        if (!_audioSource->Clip() && !_audioClips.empty()) _audioSource->SetClip(Random::Pick(_audioClips));
        // Goes through PlayOn so that a loop whose entity is hidden stays silent.
        PlayOn();
    });
}

void SFXSub::PrepareContinuousSource() {
    CameraController::Instance()->OnCameraMove.Subscribe(this, &SFXSub::OnCameraMove);
    _audioSource->SetGroup(SoundManager::BackgroundAmbientMixerGroup());
    _audioSource->SetSpatialBlend(1);
    _audioSource->SetLoop(true);
    // With the camera at z = -10 this is 10, its distance from the plane z = 0.
    _audioSource->SetMinDistance(std::abs(CameraController::MainCamera()->Position().z));
    _audioSource->SetMaxDistance(_maxDistance);
    UpdateMixerGroup();
    if (_isPlaying) PlayRandomSound();
}

void SFXSub::OnCameraMove() {
    if (_audioSource->IsPlaying()) UpdateMixerGroup();
}

void SFXSub::UpdateMixerGroup() {
    if (const Ref<SFXSub> main = _mainActiveAmbientSub) {
        // Equality also covers the main loop comparing itself with itself, which leaves it in
        // place. If the main one measures 400 and this one 100, the old one moves to the
        // background group and this one takes over.
        if (SqrDistanceFromCenter() >= main->SqrDistanceFromCenter()) return;
        main->_audioSource->SetGroup(SoundManager::BackgroundAmbientMixerGroup());
    }
    _mainActiveAmbientSub = this;
    _audioSource->SetGroup(SoundManager::AmbientMixerGroup());
}

float SFXSub::SqrDistanceFromCenter() const {
    const Ref<Camera> camera = CameraController::MainCamera();
    const Vec3 fromCentre(camera->WorldToScreen(Position()) - Vec2(camera->PixelSize()) / 2.0f,
                          Position().z - camera->Position().z);
    // The square is enough, since it is only compared with that of another loop.
    return glm::dot(fromCentre, fromCentre);
}

}  // namespace velmora
