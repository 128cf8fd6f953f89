/*
 * Keeps a position for each shift beside the place where the object stands in the scene. Plain
 * moves change only the scene, and saved moves also change the value of the current shift. When
 * the shift changes, the object is carried to the stored value at the end of the frame, and
 * listeners hear of it through an event of its own. The context actions and the removal of a shift
 * make the stored positions agree again.
 */
#include "map/movement/MovableSub.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/inspector/MoveInspector.h"
#include "engine/physics/Body.h"
#include "input/InputManager.h"
#include "map/entities/SerializationIDs.h"

namespace velmora {
namespace {

bool IsSamePlace(Vec2 a, Vec2 b) {
    constexpr float TOLERANCE = 0.00001f;
    // Squared lengths are compared, which needs no root: points 0.00002 apart give 4e-10 against
    // 1e-10 and count as different.
    return glm::dot(a - b, a - b) < TOLERANCE * TOLERANCE;
}

bool IsInGameplay() {
    const Ref<InputManager> input = InputManager::Instance();
    return input && input->IsInGameplay();
}

}  // namespace

std::uint8_t MovableSub::GetIndex() {
    return SerializationIDs::IdOf<MovableSub>();
}

Body* MovableSub::Rigidbody() const {
    return GetComponent<Body>();
}

void MovableSub::Move(Vec2 targetPos) {
    Object().SetPosition(targetPos);
    OnMove.Raise(targetPos);
}

void MovableSub::SavedMove(Vec2 targetPos) {
    Object().SetPosition(Vec3(targetPos, 0));
    OnMove.Raise(targetPos);
    _shiftedPositions.ChangeCurrentValue(targetPos);
}

void MovableSub::SavedMoveIndirect(Vec2 targetPos) {
    Move(targetPos);
    _shiftedPositions.ChangeCurrentValue(targetPos);
}

void MovableSub::EventlessSavedMove(Vec2 targetPos) {
    Object().SetPosition(targetPos);
    _shiftedPositions.ChangeCurrentValue(targetPos);
}

void MovableSub::Apply(EShiftMode selected) {
    if (_shiftedPositions.Values().Contains(selected)) return MoveInAllShifts(_shiftedPositions[selected]);
    Log::PostLog(ESeverity::Warning, "MovableSub::Apply::Trying to reset other shifts to {0} which does not exist",
                 EnumName(selected));
}

void MovableSub::RevertCurrentToOther() {
    const Vec2 here = _shiftedPositions.Current();
    for (const EShiftMode mode : Shift::ShiftModes()) {
        // The first position that differs wins. With Primary at (1, 0) and the current Secondary
        // at (4, 0), both end at (1, 0).
        if (!IsSamePlace(_shiftedPositions[mode], here)) return MoveInAllShifts(_shiftedPositions[mode]);
    }
    // The shifts agree already, so this only takes back a move that was not saved.
    Move(here);
}

void MovableSub::RevertOtherToCurrent() {
    MoveInAllShifts(_shiftedPositions.Current());
}

void MovableSub::LinkToInspector(Inspector& inspector) {
    if (auto* panel = inspector.As<MoveInspector>()) panel->LinkToObject(this);
}

std::string MovableSub::Serialize(ESerializationType serializationType) {
    if (serializationType != ESerializationType::Preset) return _shiftedPositions.Serialize();
    return SerializationHelper::Serialize(_shiftedPositions.Current());
}

void MovableSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    auto read = ShiftableValue<Vec2>::Deserialize(data);
    if (serializationType == ESerializationType::Preset) {
        // A preset carries a bare position without a shift of its own, so what is read goes to
        // whichever shift is current.
        for (const auto& [mode, position] : read.Values()) _shiftedPositions.ChangeCurrentValue(position);
    } else {
        _shiftedPositions = std::move(read);
    }
    Object().SetPosition(_shiftedPositions.Current());
}

void MovableSub::OnShift(EShiftMode previousMode, EShiftMode newMode) {
    // A walk in play moves the object without saving, so even a shift to the same mode has to
    // bring it back.
    const bool hasStrayedInPlay = IsInGameplay() && !IsSamePlace(Position(), _shiftedPositions.Current());
    if (previousMode != newMode || hasStrayedInPlay) RoutineAssistant::AssistRoutine(FollowShift());
}

void MovableSub::OnShiftRemoved(EShiftMode) {
    _shiftedPositions.RevertAllToDefault(EShiftMode::Primary);
}

void MovableSub::OnDisableInCurrentShift(EShiftMode disabledMode) {
    // The opposite shift supplies the position, since the one named here is the one whose value no
    // longer counts.
    _shiftedPositions.RevertAllToDefault(Shift::GetOppositeShiftMode(disabledMode));
}

std::vector<EContextElement> MovableSub::GetContextTypes() const {
    // Both actions make the shifts agree, so there is nothing to offer when they already do.
    if (!Shift::HasAnyShifts() || _shiftedPositions.AllValuesEqual()) return {};
    return {EContextElement::ShiftReset, EContextElement::ShiftSetDefault};
}

void MovableSub::LinkToActions(ActionByElement& actionByElement) {
    // The action can outlive the object, so it holds a Ref and tests it when it runs.
    AddAction(actionByElement, EContextElement::ShiftReset, [self = Ref(this)] {
        if (self) self->RevertCurrentToOther();
    });
    AddAction(actionByElement, EContextElement::ShiftSetDefault, [self = Ref(this)] {
        if (self) self->RevertOtherToCurrent();
    });
}

void MovableSub::OnCreate() {
    _shiftedPositions.ChangeCurrentValue(Position());
}

Routine MovableSub::FollowShift() {
    co_await EndOfFrame();
    // Read after the wait, so that a position saved later in the same frame still counts.
    const Vec2 position = _shiftedPositions.Current();
    Object().SetPosition(position);
    OnMovedViaShift.Raise(position);
}

void MovableSub::MoveInAllShifts(Vec2 position) {
    // A single Primary entry replaces the whole set. This comes before the move, so that listeners
    // to the event already find the new values.
    _shiftedPositions = {EShiftMode::Primary, position};
    Move(position);
}

}  // namespace velmora
