/*
 * Carries time through a list of steps, writing the eased value of the current one and the exact
 * goal of each that is finished. It ends when the steps run out, by Complete or Kill, or with its
 * target.
 */
#include "engine/animation/TweenSequence.h"

#include "engine/scene/Component.h"

namespace velmora::inline engine {
namespace {

float EaseOut(float fraction) {
    return fraction * (2 - fraction);
}

}  // namespace

TweenSequence::TweenSequence(SceneObject& target) : _target(&target) {}

void TweenSequence::Append(const TweenProperty& property, Vec2 to, float seconds) {
    // Negative lengths become 0, which Advance passes over without dividing by it.
    _steps.push_back({property, to, std::max(seconds, 0.0f), std::nullopt});
}

void TweenSequence::SetEndAction(const Tracked* owner, std::function<void()> action) {
    _endActionOwner = owner ? owner->TrackedIdentity() : Identity();
    _endAction = std::move(action);
}

bool TweenSequence::IsPlaying() const {
    return !_hasEnded && _target;
}

void TweenSequence::Advance(float seconds) {
    _secondsIntoStep += seconds;
    while (IsPlaying()) {
        if (_current == _steps.size()) {
            if (!_loops) return Complete();
            // A loop of no length would never use up the time and would spin here for ever.
            if (TotalSeconds() == 0) return;
            _current = 0;
        }
        const float duration = _steps[_current].seconds;
        if (_secondsIntoStep < duration) return Apply(_current, _secondsIntoStep / duration);
        // Left-over time goes to the next step: with steps of 0.1 and 0.2 seconds, 0.25 seconds
        // land 0.15 into the second.
        _secondsIntoStep -= duration;
        Apply(_current++, 1);
    }
}

void TweenSequence::Complete() {
    _hasEnded = true;
    while (_current < _steps.size()) Apply(_current++, 1);
    if (_endActionOwner.IsAlive()) Guarded(std::exchange(_endAction, nullptr));
}

void TweenSequence::Apply(std::size_t index, float fraction) {
    Step& step = _steps[index];
    // Read once and kept, so each round of a loop repeats the same movement.
    if (!step.from) step.from = step.property.readStart(*_target, step.to);
    step.property.write(*_target, fraction < 1 ? Lerp(*step.from, step.to, EaseOut(fraction)) : step.to);
}

float TweenSequence::TotalSeconds() const {
    float total = 0;
    for (const Step& step : _steps) total += step.seconds;
    return total;
}

}  // namespace velmora::inline engine
