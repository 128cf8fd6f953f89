/*
 * Follows each finger from landing to lifting and decides whether it was a tap. Apply makes a
 * touch on a press and finds the existing one for other events, then completes the event from it.
 * A lifted touch stays in the list until the next BeginFrame, so that its end can be seen for a
 * frame, but its slot is free at once.
 */
#include "engine/input/Touchscreen.h"

#include "engine/base/Time.h"

namespace velmora::inline engine {
namespace {

// A finger rolls a little even when it means to stay.
constexpr float TAP_RADIUS = 20;

}  // namespace

bool Touchscreen::IsTouched() const {
    return std::ranges::any_of(_touches, &Touch::IsDown);
}

bool Touchscreen::IsDown(int slot) const {
    return std::ranges::any_of(_touches, [slot](const Touch& touch) { return touch.IsDown() && touch.slot == slot; });
}

void Touchscreen::BeginFrame() {
    // The lifted touches must go first, since the loop would turn them back into held ones.
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches) {
        touch.phase = ETouchPhase::Held;
        if (Time::UnscaledNow() - touch.startTime > TAP_SECONDS) touch.isTap = false;
    }
}

bool Touchscreen::Apply(std::int64_t finger, DeviceEvent& event) {
    Touch* const touch = event.kind == EDeviceEvent::PointerDown ? Land(finger, event.position) : FindDown(finger);
    if (!touch) return false;

    touch->position = event.position;
    // The touch is still down here, so the search always finds one; the phase may change only
    // afterwards. The list keeps the landing order, so the first one down is the oldest.
    if (touch == &*std::ranges::find_if(_touches, &Touch::IsDown)) _position = event.position;
    if (event.kind == EDeviceEvent::PointerUp) touch->phase = ETouchPhase::Ended;
    if (event.kind == EDeviceEvent::PointerCancel) touch->phase = ETouchPhase::Cancelled;
    // A finger that strays 25 away and comes back is no tap, because nothing sets the flag again.
    if (touch->phase == ETouchPhase::Cancelled || glm::distance(touch->position, touch->startPosition) > TAP_RADIUS) {
        touch->isTap = false;
    }

    event.pointer = DeviceEvent::FIRST_FINGER + touch->slot;
    event.isTap = touch->isTap && touch->phase == ETouchPhase::Ended;
    return true;
}

Touch* Touchscreen::FindDown(std::int64_t finger) {
    const auto found = std::ranges::find_if(
        _touches, [finger](const Touch& touch) { return touch.IsDown() && touch.finger == finger; });
    return found == _touches.end() ? nullptr : &*found;
}

Touch* Touchscreen::Land(std::int64_t finger, Vec2 position) {
    int slot = 0;
    while (IsDown(slot)) ++slot;
    // With slots 0 and 2 taken, the new finger gets 1. With all ten taken it is refused, and its
    // later events find no touch either.
    if (slot == SLOTS || FindDown(finger)) return nullptr;

    const bool isAlone = !IsTouched();
    for (Touch& other : _touches) {
        if (other.IsDown()) other.isTap = false;
    }
    return &_touches.emplace_back(Touch{.finger = finger,
                                        .slot = slot,
                                        .phase = ETouchPhase::Began,
                                        .startPosition = position,
                                        .startTime = Time::UnscaledNow(),
                                        .isTap = isAlone});
}

}  // namespace velmora::inline engine
