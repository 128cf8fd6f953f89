#pragma once

#include "engine/scene/Component.h"

namespace velmora {

enum class AudioSourceGroup { Master, UI, Effects, Music, Ambiant, AmbiantBackground };

/// Routes the audio source beside it to one of the mixer's groups, and starts it.
class AudioSourceEffectsMixer final : public Component {
public:
    static void Describe(Fields<AudioSourceEffectsMixer>& fields);

private:
    void OnCreate() override;

    /// Content may set it, but the source always plays.
    bool _playOnAwake = true;
    AudioSourceGroup _audioSourceGroup = AudioSourceGroup::Effects;
};

}  // namespace velmora
