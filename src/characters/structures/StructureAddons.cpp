// The windows, doors and chimneys of a `StructureSub`.

#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureDatabases.h"
#include "characters/structures/StructureSegment.h"
#include "characters/structures/StructureSub.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/physics/Collider.h"
#include "map/files/CurrentMapData.h"
#include "map/movement/MovableSub.h"
#include "map/rendering/LayeredSpriteSub.h"

namespace velmora {
namespace {

using ECategory = EStructureAddonCategory;

/// A move is what makes the storey take it in, so that it vanishes with the wall.
Routine AnnouncePlace(Ref<MovableSub> addon) {
    // The wait also ends if the add-on is destroyed, and the check is repeated below because that
    // can happen in the extra frame too.
    co_await Until([addon] { return !addon || addon->GetComponent<Collider>(); });
    co_await NextFrame();
    if (addon) addon->ForciblySendMoveEvent();
}

}  // namespace

bool StructureSub::HasSlotsForAddonCategory(ECategory category) const {
    // A category that has settings but no slots counts as unavailable.
    const StructureAddonSettingsData* settings = _addonSettings.Find(category);
    return settings && !settings->AddonSlots.empty();
}

// The order of the list is the preference: a building with slots for doors and chimneys gives
// doors.
EStructureAddonCategory StructureSub::GetFirstAvailableAddonCategory() const {
    for (const ECategory category : {ECategory::Windows, ECategory::Doors, ECategory::Chimneys}) {
        if (HasSlotsForAddonCategory(category)) return category;
    }
    return ECategory::Invalid;
}

std::vector<AddonSub*> StructureSub::AddonsOf(ECategory category) const {
    const StructureAddonSettingsData* settings = _addonSettings.Find(category);
    if (!settings) return {};
    // The result is a copy without the null entries, so callers can clear the building's own list
    // or destroy add-ons while they walk it.
    std::vector<AddonSub*> addons(settings->LinkedAddons.begin(), settings->LinkedAddons.end());
    std::erase(addons, nullptr);
    return addons;
}

std::vector<AddonSub*> StructureSub::AllLinkedAddons() const {
    std::vector<AddonSub*> addons;
    for (const auto& [category, settings] : _addonSettings) {
        std::ranges::copy(AddonsOf(category), std::back_inserter(addons));
    }
    return addons;
}

// The first add-on speaks for the whole category. Without one, or if it has no layered sprite, the
// colours come back empty.
ColoursByGroupType StructureSub::GetColourDataFor(ECategory category) const {
    const std::vector<AddonSub*> addons = AddonsOf(category);
    const auto* sprite = addons.empty() ? nullptr : addons.front()->GetComponent<LayeredSpriteSub>();
    ColoursByGroupType colours;
    for (int layer = 0; sprite && layer < std::ssize(sprite->Colours()); ++layer) {
        // Groups are numbered one above the layers, so layer 0 fills group 1 and layer 2 fills
        // group 3.
        colours.Set(static_cast<EColourGroupType>(layer + 1), sprite->Colours()[layer].Current());
    }
    return colours;
}

void StructureSub::UpdateColour(Colour colour, ECategory category, EColourGroupType group) const {
    for (const AddonSub* addon : AddonsOf(category)) {
        if (auto* sprite = addon->GetComponent<IIndividuallyRecolourable>()) sprite->SetColourFor(group, colour);
    }
}

// Returns just the categories whose slots were replaced. Add-ons that already stand in the old
// slots are not touched here.
std::vector<EStructureAddonCategory> StructureSub::TakeAddonSlots(const StructureSegment& variant, Vec2 segmentSlot) {
    std::vector<ECategory> taken;
    for (const ECategory category : variant.FeaturedAddonCategories) {
        StructureAddonSettingsData* settings = _addonSettings.Find(category);
        if (!settings || category == ECategory::Invalid) {
            Log::PostLog(ESeverity::Warning,
                         "Found an unexpected addon category when replacing segment on {0} with {1}, category {2}!",
                         Object().Name(), variant.Object().Name(), EnumName(category));
            continue;
        }
        settings->AddonSlots = variant.AddonSettingData.AddonSlots;
        settings->SlotFlips = variant.AddonSettingData.SlotFlips;
        // Turns places within the segment into places within the building: slot (1, 2) in a
        // segment at (3, 0) becomes (4, 2).
        for (Vec2& slot : settings->AddonSlots) slot += segmentSlot;
        taken.push_back(category);
    }
    return taken;
}

Routine StructureSub::RenewAddons(ECategory category) {
    // The ID has to be read now, because SetAddonForCategory detaches the old add-ons, which
    // resets it to -1.
    const int id = _addonSettings[category].ID;
    const auto collection = AddonCollectionGroupDatabase::Instance()->CollectionFor(_baseID, category);
    co_await SetAddonForCategory(category, collection ? collection->GetObjectByID(id) : nullptr, id);
}

// Removes the old add-ons at once and places the new ones a frame later. A negative index or
// missing entity data only removes.
Routine StructureSub::SetAddonForCategory(ECategory category, AssetRef<EntityData> entityData, int index) {
    if (!_addonSettings.Contains(category)) co_return;
    // They are detached before they are destroyed, so their OnDestroy finds no building to unlink
    // from.
    for (const AddonSub* addon : DetachAddons(category)) addon->Object().Destroy();
    if (index < 0 || !entityData) co_return;

    _addonSettings[category].ID = index;
    // DetachAddons raises this number on each call. If this call holds 4 and another one raises it
    // to 5 during the wait, this one stops, and only the later choice is spawned.
    const int choice = _addonChoices[category];
    co_await NextFrame();
    if (IsDestroyed() || choice != _addonChoices[category]) co_return;
    for (std::size_t slot = 0; slot < _addonSettings[category].AddonSlots.size(); ++slot) {
        SpawnAddonAtSlot(*entityData, slot, category);
    }
}

void StructureSub::SpawnAddonAtSlot(const EntityData& entityData, std::size_t slotIndex, ECategory category) {
    StructureAddonSettingsData& settings = _addonSettings[category];
    const ContainerSpriteSub& building = *_containerSpriteSub;
    Vec2 slot = settings.AddonSlots[slotIndex];
    // Slots are stored for the unflipped building. With the mirror point at x 1, a slot at x 3
    // lands at 2 * 1 - 3 = -1.
    if (building.GetIsFlipped()) slot.x = 2 * building.GetMirrorReferencePoint().x - slot.x;

    SceneObject& object = *entityData.LinkedTemplate->Instantiate(Position() + Vec3(slot, 0));
    CurrentMapData::SetObjectCount(CurrentMapData::ObjectCount() + 1);
    AddonSub& addon = *object.AddComponent<AddonSub>();
    // The add-on already stands in its slot here, so Link records the right offset.
    addon.Link(*this, category);
    settings.LinkedAddons.push_back(&addon);

    // In the structure editor these are the layers that its camera sees.
    IRendererTouchpoint& renderer = *addon.RequireComponent<IRendererTouchpoint>();
    renderer.SetSortingLayerID(building.GetSortingLayerID());
    renderer.SendToObjectLayer(building.ObjectLayer());
    // Two flips cancel out: a flipped slot on a flipped building needs no turn, while either one
    // alone does.
    if (settings.IsSlotFlipped(slotIndex) != building.GetIsFlipped()) renderer.Flip();
    RoutineAssistant::AssistRoutine(AnnouncePlace(addon.GetComponent<MovableSub>()));
}

void StructureSub::ForciblyLinkAddonForCategory(ECategory category, AddonSub& addon) {
    // This happens even if the building has no settings for the category, in which case the add-on
    // stays unlinked.
    CountOff(addon.Object());
    StructureAddonSettingsData* settings = _addonSettings.Find(category);
    if (!settings) return;
    addon.Link(*this, category);
    settings->LinkedAddons.push_back(&addon);
}

void StructureSub::UnlinkAddonsForCategory(ECategory category) {
    // Only the tie component goes; the window, door or chimney itself stays on the map.
    for (AddonSub* addon : DetachAddons(category)) addon->DestroyComponent();
}

std::vector<AddonSub*> StructureSub::DetachAddons(ECategory category) {
    // The list must be copied before it is cleared below, since the callers still need the
    // add-ons.
    const std::vector<AddonSub*> addons = AddonsOf(category);
    for (AddonSub* addon : addons) addon->Detach();
    if (StructureAddonSettingsData* settings = _addonSettings.Find(category)) {
        settings->LinkedAddons.clear();
        settings->ID = -1;
    }
    // Raised even when nothing was linked, so that a spawn still waiting for its frame is called
    // off.
    ++_addonChoices[category];
    return addons;
}

void StructureSub::OnContainerMirrored() const {
    // The mirror point is relative to the building, so its position is added to get the axis on
    // the map.
    const float axis = Position().x + _containerSpriteSub->GetMirrorReferencePoint().x;
    for (AddonSub* addon : AllLinkedAddons()) {
        // With the axis at x 10, an add-on at x 12 goes to x 8. Its offset changes, so it is moved
        // by DryMoveTo, which keeps the tie.
        addon->DryMoveTo({2 * axis - addon->Position().x, addon->Position().y});
        if (auto* renderer = addon->GetComponent<IRendererTouchpoint>()) renderer->Flip();
    }
}

}  // namespace velmora
