#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Sounds when objects are picked up and when they are put down, never the same twice running.
class PlaySoundsOnArchitectEvents final : public Component {
public:
    static void Describe(Fields<PlaySoundsOnArchitectEvents>& fields);

private:
    void OnCreate() override;
    void OnMoveStart();
    void OnMoveEnd();

    AssetRef<AudioClip> _onGrab;
    AssetRef<AudioClip> _onPlace;
    bool _canPlayGrab = true;
    bool _canPlayPlace = true;
};

}  // namespace velmora
