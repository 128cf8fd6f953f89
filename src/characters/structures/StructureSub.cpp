/*
 * Keeps a building's storeys in step, swaps its parts for variants, and writes it to and reads it
 * from a record. Parts are addressed by type, turned into a storey index through the part settings
 * and passed on to the sprite component, so `SetUp` has to run before those calls. From then on
 * the state events of each storey come back here and act on its neighbours. Editing goes through a
 * clipboard copy, which the editor window receives together with the building.
 */
#include "characters/structures/StructureSub.h"

#include "characters/containers/ContainerSub.h"
#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureDatabases.h"
#include "characters/structures/StructureSegment.h"
#include "core/util/Log.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/movement/MovableSub.h"

namespace velmora {
namespace {

/// Stands between the parts and the add-ons.
constexpr char ADDON_SEPARATOR = '@';

void OpenEditorOnCopy(StructureSub* building, const std::vector<Ref<MovableSub>>& pasted) {
    if (!building) {
        // It was deleted while the copy was being made, which must not stay in its place.
        ArchitectSelector::DeselectAllObjects();
        for (const MovableSub* object : pasted) {
            if (object) object->Object().Destroy();
        }
        return;
    }
    StructureSub* copy = nullptr;
    // Runs to the end even once the building is found, because every pasted add-on has to be
    // linked before the editor opens, wherever it stands in the list.
    for (const MovableSub* object : pasted) {
        if (!object) continue;
        if (auto* structure = object->GetComponent<StructureSub>()) copy = structure;
        if (auto* addon = object->GetComponent<AddonSub>()) addon->LinkFromRecord();
    }
    if (!copy) {
        return Log::PostLog(ESeverity::Error, "Failed to open structure editor, object was probably not copied!");
    }
    ArchitectSelector::DeselectAllObjects();
    StructureBaseDataDatabase::Instance()->OpenStructureEditor(*building, *copy);
}

}  // namespace

void StructureSub::Describe(Fields<StructureSub>& fields) {
    fields.Add("_baseID", &StructureSub::_baseID)
        .Add("_partSettings", &StructureSub::_partSettings)
        .Add("_addonSettings", &StructureSub::_addonSettings);
}

void StructureSub::OnStart() {
    RegisterIfNew();
    SetUp();
}

void StructureSub::OnDestroy() {
    DeregisterIndexedComponent(this);
}

void StructureSub::SetUp() {
    // Both `OnStart` and `OnRecordRead` lead here, in whichever order. The reference doubles as
    // the mark that set-up was done, which keeps the storeys from being subscribed to twice.
    if (_containerSpriteSub) return;
    _containerSpriteSub = GetComponent<ContainerSpriteSub>();
    auto* container = GetComponent<ContainerSub>();
    if (!_containerSpriteSub || !container) {
        return Log::PostLog(
            ESeverity::Warning, this,
            "Starting StructureSub but no renderer touchpoint was attached! This could lead to unintended behaviour!");
    }
    container->PerformStartSetup();
    _containerSpriteSub->AssignToMirrorEvent(this, &StructureSub::OnContainerMirrored);
    for (const Ref<ContainerSegment>& storey : container->Segments()) {
        storey->OnContainerStateChangedWithContext.Subscribe(this, &StructureSub::SegmentStateChanged);
        // An attempt runs the same handler as a change, so the neighbours react to it too.
        storey->OnContainerStateChangeAttemptWithContext.Subscribe(this, &StructureSub::SegmentStateChanged);
    }
}

// Storeys count upwards from the ground, and the missing neighbour of the lowest or highest one is
// skipped. With storeys 0 to 2, opening 1 puts 2 into `OpenSpecial`, and opens 0 only if 1 has no
// open parts itself and 0 is closed. Closing 1 closes 0 and releases 2 from `OpenSpecial`.
void StructureSub::SegmentStateChanged(ContainerSegment* segment, EContainerState state) {
    using enum EContainerState;
    for (const auto& [type, part] : _partSettings) {
        if (part.LinkedSegmentIndex == segment->SegmentIndex) OnSegmentStateChanged.Raise(type, state);
    }

    if (ContainerSegment* below = segment->Container()->GetSegmentAtIndex(segment->SegmentIndex - 1)) {
        const bool passesDown = IsOpened(state) && !segment->HasOpenParts();
        if (passesDown && below->State() == Closed) below->ForceToState(Open);
        if (state == Closed) below->ForceToState(Closed);
    }
    if (ContainerSegment* above = segment->Container()->GetSegmentAtIndex(segment->SegmentIndex + 1)) {
        // `OpenSpecial` was forced on the storey from below, so its own parts decide what it goes
        // back to.
        if (state == Closed && above->State() == OpenSpecial)
            above->ForceToState(above->HasOpenParts() ? Open : Closed);
        if (IsOpened(state)) above->ForceToState(OpenSpecial);
    }
}

// Gives -1 for a part that the building lacks; the callers pass the result straight on to the
// sprite component.
int StructureSub::SegmentIndexOf(EStructureSegmentType type) const {
    const StructurePartSettingData* part = _partSettings.Find(type);
    return part ? part->LinkedSegmentIndex : -1;
}

EContainerState StructureSub::GetStateForSegment(EStructureSegmentType type) const {
    return _containerSpriteSub->GetStateForSegment(SegmentIndexOf(type));
}

void StructureSub::OpenPartByType(EStructureSegmentType type) const {
    _containerSpriteSub->OpenSegment(SegmentIndexOf(type));
}

void StructureSub::ClosePartByType(EStructureSegmentType type) const {
    _containerSpriteSub->CloseSegment(SegmentIndexOf(type));
}

bool StructureSub::CanPartBeStateManipulated(EStructureSegmentType type) const {
    return _containerSpriteSub->CanSegmentBeStateManipulated(SegmentIndexOf(type));
}

bool StructureSub::HasColourDataFor(EStructureSegmentType type, EColourGroupType group,
                                    EReplacementMode replacementMode) const {
    return _containerSpriteSub->HasColourDataFor(SegmentIndexOf(type), group, replacementMode);
}

std::shared_ptr<ColoursByGroupType> StructureSub::GetColourDataFor(EStructureSegmentType type) const {
    return _containerSpriteSub->GetColoursFor(SegmentIndexOf(type));
}

void StructureSub::UpdateColour(Colour colour, EStructureSegmentType type, EColourGroupType group) const {
    _containerSpriteSub->SetColourFor(colour, SegmentIndexOf(type), group);
}

void StructureSub::CloseTopPart() const {
    int top = -1;
    // The numbers of the types say nothing about height, as `RoofLevelOuter` is 3 and
    // `GroundLevelOuter` 4, so the largest storey index is sought.
    for (const auto& [type, part] : _partSettings) top = std::max(top, part.LinkedSegmentIndex);
    _containerSpriteSub->CloseSegment(top);
}

void StructureSub::Mirror() const {
    _containerSpriteSub->Flip();
}

Routine StructureSub::SetPartForType(EStructureSegmentType type, AssetRef<StructureSegmentElement> element, int index) {
    if (!element || !_partSettings.Contains(type)) co_return;
    // Written before the wait, so that it also marks the latest choice. If 2 and then 5 are chosen
    // within a frame, the first routine wakes to find 5 and ends, and only the second swaps the
    // sprites.
    _partSettings[type].ID = index;
    co_await NextFrame();
    // The building may have been destroyed during the wait, so this is tested before its settings
    // are touched.
    if (IsDestroyed() || _partSettings[type].ID != index) co_return;
    co_await ReplaceSegmentAtIndexWith(_partSettings[type], element, StructureBaseData::GetReplacementModeFor(type));
}

// Takes the part and the element by value, since the routine can be suspended while the caller's
// settings change.
Routine StructureSub::ReplaceSegmentAtIndexWith(StructurePartSettingData part,
                                                AssetRef<StructureSegmentElement> element,
                                                EReplacementMode replacementMode) {
    SceneObject* instance = element->BaseObject->Instantiate();
    const StructureSegment& variant = *instance->GetComponent<StructureSegment>();
    std::vector<EStructureAddonCategory> movedCategories;
    // Add-on slots come with the outside of a storey, so swapping an inside or a floor leaves the
    // add-ons alone.
    if (replacementMode == EReplacementMode::Closed) movedCategories = TakeAddonSlots(variant, part.SegmentSlot);

    _containerSpriteSub->ReplaceDataForSegment(part.LinkedSegmentIndex, variant.SegmentedSpriteData,
                                               Vec3(part.SegmentSlot, 0), replacementMode);
    _containerSpriteSub->ForceDestroySortingOrderBuffer();
    if (element->RecalculateZSortingOnSwap) _containerSpriteSub->RecalculateZSorting();
    // `variant` refers into this instance, so it may go only after the slots and sprites have been
    // taken from it.
    instance->Destroy();

    // Comes last, when the new sprites are in place; the categories are renewed one after another.
    for (const EStructureAddonCategory category : movedCategories) co_await RenewAddons(category);
}

void StructureSub::OpenInStructureEditor() {
    std::vector<SceneObject*> objects{&Object()};
    // Hidden add-ons are selected too, so that the copy has the same ones as the building.
    for (const AddonSub* addon : AllLinkedAddons()) objects.push_back(&addon->Object());
    ArchitectSelector::DeselectAllObjects();
    ArchitectSelector::SelectObjects(objects);
    ArchitectClipBoard::Copy(true);
    // The building may vanish before the paste is done; the `Ref` then hands null to
    // `OpenEditorOnCopy`, which clears the pasted objects away.
    ArchitectClipBoard::Paste(false, false, [self = Ref(this)](const auto& pasted) { OpenEditorOnCopy(self, pasted); });
}

void StructureSub::LinkToActions(ActionByElement& actionByElement) {
    AddAction(actionByElement, EContextElement::StructureEditor, [self = Ref(this)] {
        if (self) self->OpenInStructureEditor();
    });
}

// Writes two halves around the separator: the base and its parts, then the building's index and
// its add-on categories. `Deserialize` reads the fields by position, so both have to change
// together.
std::string StructureSub::Serialize(ESerializationType) {
    using namespace SerializationHelper;
    // The index written below must exist by then, even if the building has not started yet.
    RegisterIfNew();
    std::string parts = SerializationHelper::Serialize(_baseID);
    for (const auto& [type, part] : _partSettings) {
        parts += CLASS_SEPARATOR + Join(VARIABLE_SEPARATOR, type, part.ID, part.LinkedSegmentIndex, part.SegmentSlot);
    }
    std::string addons = SerializationHelper::Serialize(Index());
    for (const auto& [category, settings] : _addonSettings) {
        addons += CLASS_SEPARATOR + Join(VARIABLE_SEPARATOR, category, settings.ID);
        for (std::size_t slot = 0; slot < settings.AddonSlots.size(); ++slot) {
            // The empty first item makes the text begin with a separator, which sets the slot off
            // from what precedes it. A category with two slots thus has six fields: category, ID,
            // and twice a position and a flip.
            addons += Join(VARIABLE_SEPARATOR, "", settings.AddonSlots[slot], settings.IsSlotFlipped(slot));
        }
    }
    return Join(ADDON_SEPARATOR, parts, addons);
}

void StructureSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    const TextParts halves = SerializationHelper::Split(data, ADDON_SEPARATOR);
    const TextParts parts = SerializationHelper::SplitClasses(halves[0]);
    SerializationHelper::Deserialize(_baseID, parts[0]);
    _partSettings.Clear();
    for (std::size_t index = 1; index < parts.size(); ++index) {
        const TextParts fields = SerializationHelper::SplitVariables(parts[index]);
        const auto type = SerializationHelper::Deserialize<EStructureSegmentType>(fields[0]);
        // If a type occurs twice, the first entry counts.
        if (_partSettings.Contains(type)) continue;
        StructurePartSettingData& part = _partSettings[type];
        SerializationHelper::Deserialize(part.ID, fields[1]);
        SerializationHelper::Deserialize(part.LinkedSegmentIndex, fields[2]);
        SerializationHelper::Deserialize(part.SegmentSlot, fields[3]);
    }
    // A record may hold the parts alone; the add-on settings and the index then stay as they are.
    if (halves.size() < 2 || halves[1].empty()) return;

    const TextParts addons = SerializationHelper::SplitClasses(halves[1]);
    int addonCount = 0;
    for (std::size_t index = 1; index < addons.size(); ++index) addonCount += ReadAddonSettings(addons[index]);
    // Has to wait until all categories are read, because it needs the total of their add-ons.
    TakeSavedIndex(SerializationHelper::Deserialize<int>(addons[0]), addonCount,
                   serializationType == ESerializationType::Map);
}

int StructureSub::ReadAddonSettings(std::string_view text) {
    const TextParts fields = SerializationHelper::SplitVariables(text);
    const auto category = SerializationHelper::Deserialize<EStructureAddonCategory>(fields[0]);
    // A category that is already there keeps its settings and adds nothing to the count.
    if (_addonSettings.Contains(category)) return 0;

    StructureAddonSettingsData& settings = _addonSettings[category];
    SerializationHelper::Deserialize(settings.ID, fields[1]);
    // Reads positions and flips in pairs and drops a last position without its flip: five fields
    // give one slot, six give two.
    for (std::size_t index = 2; index + 1 < fields.size(); index += 2) {
        settings.AddonSlots.push_back(SerializationHelper::Deserialize<Vec2>(fields[index]));
        settings.SlotFlips.push_back(SerializationHelper::Deserialize<bool>(fields[index + 1]));
    }
    // With an ID of -1 the slots are kept but hold no add-ons, so two slots count as 0; with an ID
    // of 3 they count as 2.
    return settings.ID < 0 ? 0 : static_cast<int>(settings.AddonSlots.size());
}

}  // namespace velmora
