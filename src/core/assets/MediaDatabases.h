#pragma once

#include "core/assets/ObjectDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Video.h"

// The databases whose entries are plain assets of the engine.

namespace velmora {

/// The sounds of objects on a map.
class SFXDatabase final : public ObjectDatabase<AudioClip, SFXDatabase> {};

/// The tutorial's examples.
class VideoDatabase final : public ObjectDatabase<Video, VideoDatabase> {};

class ProfileImageDatabase final : public ObjectDatabase<Sprite, ProfileImageDatabase> {};

}  // namespace velmora
