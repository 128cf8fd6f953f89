/*
 * Turns a press on a catalogue tile into a new object in the player's hand. OnClick reserves the
 * move and starts SpawnEntity, which awaits the object, settles objective conflicts, then names
 * it, places it under the pointer and hands it over with the undo records. CreateObject guards the
 * map limits and returns null when there is no room or the spawn fails.
 */
#include "editor/panels/catalogue/AssetPickerEntry.h"

#include "characters/skin/SkinSub.h"
#include "core/util/Log.h"
#include "editor/tools/clipboard/MapLimits.h"
#include "editor/tools/clipboard/ObjectiveConflicts.h"
#include "editor/tools/history/ContainerLinks.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/EditorPointer.h"
#include "map/files/CurrentMapData.h"
#include "map/movement/MovableSub.h"
#include "map/movement/TargetingSlots.h"
#include "ui/popups/ThreeOptionPopUpCreator.h"

namespace velmora {

void AssetPickerEntry::Describe(Fields<AssetPickerEntry>& fields) {
    fields.Add("_imageParent", &AssetPickerEntry::_imageParent)
        .Add("_recolourableIcon", &AssetPickerEntry::_recolourableIcon);
}

bool AssetPickerEntry::LinkEntityData(const AssetRef<EntityData>& data) {
    // The icon comes first: if it cannot be built, nothing is linked and the false result makes
    // the picker discard the tile.
    if (!BuildIcon(*data, *_imageParent)) return false;
    LinkedEntityData = data;
    _recolourableIcon->SetActive(data->IsRecolourable);
    return true;
}

void AssetPickerEntry::OnClick() {
    // Reserved before the routine starts, because spawning and settling can take a while. The
    // failure path in SpawnEntity ends the move again.
    ArchitectMover::ReserveMoveActive();
    StartRoutine(SpawnEntity());
}

Routine AssetPickerEntry::SpawnEntity() {
    const Ref<SceneObject> object = co_await CreateObject();
    // Taken first, so that undoing puts each look-alike that gave way back into the container that held it.
    auto links = std::make_shared<const ContainerLinks>();
    auto displaced = co_await ObjectiveConflicts::SettleForOne(GetComponentAbove<ThreeOptionPopUpCreator>(), object);
    // Reached with no object, or with a conflict that was not settled; in the second case the new
    // object has to go.
    if (!object || !displaced) {
        if (object) object->Destroy();
        co_return ArchitectMover::StopMoving(false);
    }

    // Listeners get the object before it is named and moved to its final spot.
    OnAssetSpawnedEvent.Raise(object);
    Name(*object);
    const auto* slots = object->GetComponent<TargetingSlots>();
    const Vec2 grip = slots ? slots->HandGrabLocationOffset : Vec2();
    // The pointer is read again, as it may have moved during the waits. Subtracting the grip puts
    // the grab point under it: pointer (5, 3) and grip (0, 1) place the object at (5, 2).
    object->GetComponent<MovableSub>()->SavedMoveIndirect(PointerInWorld() - grip);
    HandToPlayer({object}, std::move(*displaced), std::move(links));
}

Task<Ref<SceneObject>> AssetPickerEntry::CreateObject() {
    if (!CheckRoomForObjects(1)) co_return nullptr;
    // Counted at once, so that two quick presses cannot both take the last place.
    CurrentMapData::SetObjectCount(CurrentMapData::ObjectCount() + 1);
    const Ref<SceneObject> object = co_await Spawn(LinkedEntityData->LinkedTemplate, Vec3(PointerInWorld(), 0));
    if (!object) {
        // Nothing was spawned, so the place taken above is given back.
        CurrentMapData::SetObjectCount(CurrentMapData::ObjectCount() - 1);
        co_return nullptr;
    }
    // A character counts itself when it starts, which is still to come.
    if (!object->GetComponent<SkinSub>() || CheckRoomForCharacter()) co_return object;
    object->Destroy();
    co_return nullptr;
}

void AssetPickerEntry::Name(SceneObject& object) const {
    // Without a display name the object keeps the name it was spawned with, and the warning tells
    // which asset lacks one.
    if (std::string name = DisplayName(); !name.empty()) return object.SetName(std::move(name));
    Log::PostLog(ESeverity::Warning,
                 "Spawned an entity from the asset picker with no entity name! Name will be defaulted to {0}, derived "
                 "from asset {1}",
                 object.Name(), LinkedEntityData->AssetName());
}

}  // namespace velmora
