/*
 * Keeps an add-on tied to its building while their offset stays the same. A move of either one
 * leads to a test at the end of the frame, and a changed offset unties them. The building holds
 * the list of its add-ons, so linking from a record and unlinking both go through it, and it calls
 * back Link or Detach here.
 */
#include "characters/structures/AddonSub.h"

#include "characters/structures/StructureSub.h"
#include "core/util/RoutineAssistant.h"
#include "map/movement/MovableSub.h"

namespace velmora {

void AddonSub::OnCreate() {
    RoutineAssistant::AssistRoutine(LinkOnceAllIsRead());
}

void AddonSub::OnDestroy() {
    Unlink();
}

// Waits before it tests, so at least one frame passes even when no records are being read.
Routine AddonSub::LinkOnceAllIsRead() {
    do {
        co_await NextFrame();
    } while (AreRecordsBeingRead());
    LinkFromRecord();
}

void AddonSub::LinkFromRecord() {
    StructureSub* building = FindStructure();
    // Cleared after the search, so the record is used just once. If no building was found, the
    // add-on stays untied.
    _structureIndex = -1;
    if (building) building->ForciblyLinkAddonForCategory(_category, *this);
}

StructureSub* AddonSub::FindStructure() const {
    return _structureIndex < 0 ? nullptr : StructureSub::GetComponentByIndex(_structureIndex, _lookForReplacedIndices);
}

StructureSub* AddonSub::LinkedStructure() const {
    return _linkedStructure;
}

void AddonSub::Link(StructureSub& building, EStructureAddonCategory category) {
    // Drops the subscriptions of an earlier tie first. The building must then be set before the
    // offset is taken, which reads its position.
    Detach();
    _linkedStructure = &building;
    _category = category;
    _originalOffset = OffsetFromStructure();
    RequireComponent<MovableSub>()->OnMove.Subscribe(this, &AddonSub::Moved);
    building.RequireComponent<MovableSub>()->OnMove.Subscribe(this, &AddonSub::Moved);
}

void AddonSub::Detach() {
    const Ref<StructureSub> building = std::exchange(_linkedStructure, nullptr);
    if (!building) return;
    RequireComponent<MovableSub>()->OnMove.Unsubscribe(this);
    building->RequireComponent<MovableSub>()->OnMove.Unsubscribe(this);
}

void AddonSub::Unlink() {
    // The building also destroys this component, along with those of its other add-ons in the
    // category.
    if (_linkedStructure && !_linkedStructure->IsDestroyed()) _linkedStructure->UnlinkAddonsForCategory(_category);
}

void AddonSub::DryMoveTo(Vec2 position) {
    RequireComponent<MovableSub>()->SavedMoveIndirect(position);
    // Taking the offset afresh makes the new place the one that the next test compares with.
    if (_linkedStructure) _originalOffset = OffsetFromStructure();
}

Vec2 AddonSub::OffsetFromStructure() const {
    return Position() - _linkedStructure->Position();
}

void AddonSub::Moved() {
    // The editor moves a selection one object at a time.
    if (!_tieTest) _tieTest = RoutineAssistant::AssistRoutine(TestTieAtEndOfFrame());
}

Routine AddonSub::TestTieAtEndOfFrame() {
    co_await EndOfFrame();
    // If building and add-on both move by 3, the offset is back where it was by now. If the add-on
    // alone moves by 0.5, the distance is 0.5 and the tie ends.
    if (_linkedStructure && glm::distance(OffsetFromStructure(), _originalOffset) > TIE_TOLERANCE) Unlink();
}

std::string AddonSub::Serialize(ESerializationType) {
    // The undo history saves a pasted add-on before that has linked itself.
    const StructureSub* building = _linkedStructure ? _linkedStructure.Get() : FindStructure();
    return SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, _category,
                                     building ? building->Index() : -1);
}

void AddonSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    const TextParts fields = SerializationHelper::SplitVariables(data);
    SerializationHelper::Deserialize(_category, fields[0]);
    SerializationHelper::Deserialize(_structureIndex, fields[1]);
    _lookForReplacedIndices = serializationType != ESerializationType::Map;
}

}  // namespace velmora
