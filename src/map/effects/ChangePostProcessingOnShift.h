#pragma once

#include "core/assets/Dictionaries.h"
#include "engine/render/light/Grading.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

/// A colour whose channels may exceed 1.
using HDRColour = Colour;
using ShiftTypePostProcessingDictionary = EnumToObjectDictionary<EShiftType, GradingProfile>;
using ShiftTypeColourDictionary = SerializableDictionary<EShiftType, HDRColour>;

/// Gives each shift type its grading and its main light: at once in the editor, and in play by a fade through another
/// colour.
class ChangePostProcessingOnShift final : public Component {
public:
    static void Describe(Fields<ChangePostProcessingOnShift>& fields);
    static Ref<ChangePostProcessingOnShift> Instance() { return _instance; }

    void SwapPostProcessing(EShiftType newType);
    /// Fades to the type's profile, and to the light of the shift that is shown.
    void SetProfile(EShiftType type);
    /// The same within a few frames.
    void SetProfileInstant(EShiftType type);

    RoutineHandle ChangePostProRoutine;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnPreShift();
    void OnShiftTypeChanged(EShiftMode mode, EShiftType type);
    void StartFade(EShiftType type, float secondsOut, float secondsBack);
    Routine Fade(EShiftType type, float secondsOut, float secondsBack);
    Routine BlendLightTo(Colour goal, float seconds);
    void ApplyProfile(EShiftType type);
    Colour LightColourOf(EShiftType type) const;

    static inline Ref<ChangePostProcessingOnShift> _instance;

    ShiftTypePostProcessingDictionary _postProcessingByType;
    ShiftTypeColourDictionary _globalLightColourByType;
    HDRColour _targetColour = Colour::BLACK;
    float _timeToReachTarget = 1.5f;
    float _timeToComeBackFromTarget = 1.5f;
    Ref<Grading> _volume;
};

}  // namespace velmora
