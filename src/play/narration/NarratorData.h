#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Curve.h"

namespace velmora {

/// The camera's flight during an introduction. The curves' time runs from 0 to 1.
class NarratorCameraData final : public Asset {
public:
    static void Describe(Fields<NarratorCameraData>& fields);

    Vec2 GetPosition(float normalizedTime) const;
    float GetZoom(float normalizedTime) const { return ZoomCurve.Evaluate(normalizedTime); }

    Curve XPositionCurve;
    Curve YPositionCurve;
    /// Half the height of the view.
    Curve ZoomCurve;
};

/// The narrated introduction of a campaign level.
class NarratorData final : public Asset {
public:
    static void Describe(Fields<NarratorData>& fields);

    /// The flight lasts as long as this does.
    AssetRef<AudioClip> VoiceOverFile;
    AssetRef<TextAsset> SubtitleFile;
    AssetRef<NarratorCameraData> CameraData;
};

}  // namespace velmora
