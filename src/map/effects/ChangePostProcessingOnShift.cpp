/*
 * Matches the grading profile and the tint of the main light to the current shift type. During
 * gameplay the light fades to a target colour, the profile changes there and the light fades back;
 * otherwise both change at once. Every change first stops the running fade, so that only one
 * routine writes to the light.
 */
#include "map/effects/ChangePostProcessingOnShift.h"

#include "core/util/MainLight.h"
#include "input/InputManager.h"
#include "map/shifts/Shift.h"

namespace velmora {
namespace {

/// Less than any frame.
constexpr float INSTANT = 0.001f;

}  // namespace

void ChangePostProcessingOnShift::Describe(Fields<ChangePostProcessingOnShift>& fields) {
    fields.Add("_postProcessingByType", &ChangePostProcessingOnShift::_postProcessingByType)
        .Add("_globalLightColourByType", &ChangePostProcessingOnShift::_globalLightColourByType)
        .Add("_targetColour", &ChangePostProcessingOnShift::_targetColour)
        .Add("_timeToReachTarget", &ChangePostProcessingOnShift::_timeToReachTarget)
        .Add("_timeToComeBackFromTarget", &ChangePostProcessingOnShift::_timeToComeBackFromTarget);
}

void ChangePostProcessingOnShift::OnCreate() {
    _instance = this;
    _volume = RequireComponent<Grading>();
}

void ChangePostProcessingOnShift::OnStart() {
    Shift::Instance().OnPreShift.Subscribe(this, &ChangePostProcessingOnShift::OnPreShift);
    Shift::Instance().OnShiftTypeChanged.Subscribe(this, &ChangePostProcessingOnShift::OnShiftTypeChanged);
    SwapPostProcessing(Shift::Type());
}

void ChangePostProcessingOnShift::OnPreShift() {
    InputManager::Instance()->IsInGameplay() ? SetProfile(Shift::Type()) : SwapPostProcessing(Shift::Type());
}

void ChangePostProcessingOnShift::OnShiftTypeChanged(EShiftMode mode, EShiftType) {
    // A new type for a shift that is not the current one changes nothing on screen.
    if (mode == Shift::Mode()) SwapPostProcessing(Shift::Type());
}

void ChangePostProcessingOnShift::SwapPostProcessing(EShiftType newType) {
    // A fade that went on would end in the look that this one replaces.
    ChangePostProRoutine.Stop();
    ApplyProfile(newType);
    MainLight::Light()->SetTint(LightColourOf(newType));
}

void ChangePostProcessingOnShift::SetProfile(EShiftType type) {
    StartFade(type, _timeToReachTarget, _timeToComeBackFromTarget);
}

// Still runs as a routine: each of the two blends waits one frame before it sets its goal, so the
// light settles over two frames.
void ChangePostProcessingOnShift::SetProfileInstant(EShiftType type) {
    StartFade(type, INSTANT, INSTANT);
}

void ChangePostProcessingOnShift::StartFade(EShiftType type, float secondsOut, float secondsBack) {
    ChangePostProRoutine.Stop();
    ChangePostProRoutine = StartRoutine(Fade(type, secondsOut, secondsBack));
}

// The profile is swapped only when the light has fully reached the target colour. The colour for
// the way back is looked up after that first blend, so it follows the shift type in force by then.
Routine ChangePostProcessingOnShift::Fade(EShiftType type, float secondsOut, float secondsBack) {
    co_await BlendLightTo(_targetColour, secondsOut);
    ApplyProfile(type);
    co_await BlendLightTo(LightColourOf(Shift::Type()), secondsBack);
}

// Starts from the present tint, so a fade that replaces a stopped one goes on without a jump. The
// curve is slow at both ends: after 0.5 of 2 seconds the blend stands at about 0.16, and after 1
// second at 0.5.
Routine ChangePostProcessingOnShift::BlendLightTo(Colour goal, float seconds) {
    const Colour start = MainLight::Light()->Tint();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        MainLight::Light()->SetTint(Lerp(start, goal, glm::smoothstep(0.0f, seconds, elapsed)));
        co_await NextFrame();
    }
    // The last step in the loop falls short of the goal, so it is set outright. A duration of zero
    // skips the loop and lands here at once.
    MainLight::Light()->SetTint(goal);
}

// A type that is not known is shown as day.
void ChangePostProcessingOnShift::ApplyProfile(EShiftType type) {
    _volume->SetProfile(_postProcessingByType.ValueOr(type, _postProcessingByType.ValueOr(EShiftType::Day)));
}

// Falls back to the colour for day, as the profile does, so that light and grading agree for an
// unknown type.
Colour ChangePostProcessingOnShift::LightColourOf(EShiftType type) const {
    return _globalLightColourByType.ValueOr(type, _globalLightColourByType.ValueOr(EShiftType::Day));
}

}  // namespace velmora
