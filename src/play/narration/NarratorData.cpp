/*
 * Names the assets' fields for loading by name and reads the camera's place from its curves.
 */
#include "play/narration/NarratorData.h"

namespace velmora {

void NarratorCameraData::Describe(Fields<NarratorCameraData>& fields) {
    fields.Add("XPositionCurve", &NarratorCameraData::XPositionCurve)
        .Add("YPositionCurve", &NarratorCameraData::YPositionCurve)
        .Add("ZoomCurve", &NarratorCameraData::ZoomCurve);
}

// Both curves are read at the same moment, so 0.5 gives the point the camera has reached halfway
// through the flight.
Vec2 NarratorCameraData::GetPosition(float normalizedTime) const {
    return {XPositionCurve.Evaluate(normalizedTime), YPositionCurve.Evaluate(normalizedTime)};
}

void NarratorData::Describe(Fields<NarratorData>& fields) {
    fields.Add("VoiceOverFile", &NarratorData::VoiceOverFile)
        .Add("SubtitleFile", &NarratorData::SubtitleFile)
        .Add("CameraData", &NarratorData::CameraData);
}

}  // namespace velmora
