#pragma once

#include <vector>

#include "core/flow/KeptThroughTestPlay.h"
#include "engine/audio/AudioSource.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// An entity's sound: one of its clips on every click, or a loop that clicks start and stop. Of the loops, the one
/// nearest the middle of the screen is heard above the others, and none is heard where its entity is not to be seen.
class SFXSub final : public Component,
                     public IEntitySub,
                     public IListenToClick,
                     public IAppearInContextMenu,
                     public IKeptThroughTestPlay {
public:
    static void Describe(Fields<SFXSub>& fields);

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;

    void PlayRandomSound();

    void OnClick() override { PlayRandomSound(); }
    bool IsVisiblyInteractable(bool) const override { return false; }

    std::vector<EContextElement> GetContextTypes() const override { return {EContextElement::SFXToggle}; }
    void LinkToActions(ActionByElement& actionByElement) override;
    bool AllowMultiEdit() const override { return true; }

    void NoteBeforeTestPlay() override { _authorsPlaying.Note(_isPlaying); }
    /// A loop that a test play started or stopped plays, or is silent, as before.
    void GiveBackAfterTestPlay() override;

private:
    void OnCreate() override { _audioSource = GetComponent<AudioSource>(); }
    void OnStart() override;
    void OnEnable() override;

    void PrepareContinuousSource();
    /// Resumes a loop that was left playing, if the entity is seen.
    void PlayOn();
    void OnHidden();
    void ManageContinuousAudioSource(const AssetRef<AudioClip>& clip);
    void OnCameraMove();
    void UpdateMixerGroup();
    float SqrDistanceFromCenter() const;

    static inline Ref<SFXSub> _mainActiveAmbientSub;

    Ref<AudioSource> _audioSource;
    bool _isContinuous = false;
    /// Null for an id that the database lacks.
    std::vector<AssetRef<AudioClip>> _audioClips;
    float _maxDistance = 100;
    bool _isPlaying = false;
    NotedForTestPlay<bool> _authorsPlaying;
};

}  // namespace velmora
