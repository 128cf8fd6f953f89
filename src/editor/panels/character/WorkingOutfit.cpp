/*
 * Keeps an editable outfit as a list of places whose order is the order of putting on. Taking a
 * part off empties its place and notes the index, and a part for an unoccupied slot goes into the
 * place freed last, so the other parts never shift. Colours are also kept per slot, apart from the
 * parts, so that a replacement takes over what its slot had. Wearing a part finally clears the
 * other slots whose parts clash with it.
 */
#include "editor/panels/character/WorkingOutfit.h"

#include "core/util/Log.h"

namespace velmora {
namespace {

bool Disallows(const AttachmentReference& part, const AttachmentReference& other) {
    // The subcategories are bit flags. If `part` forbids 0110 in the other's slot and the other is
    // 0100, the result is 0100, which is not empty, so the other is disallowed.
    return (part.DisallowedTypePerSlot.ValueOr(other.Slot) & other.SubCategory) != EAttachmentSubCategory{};
}

// It is enough that one of the two forbids the other. Parts of the same slot do not clash, since
// one simply replaces the other.
bool Clash(const AttachmentReference& one, const AttachmentReference& other) {
    return one.Slot != other.Slot && (Disallows(one, other) || Disallows(other, one));
}

bool HasSubCategory(const AttachmentReference& part) {
    if (part.SubCategory != EAttachmentSubCategory{}) return true;
    Log::PostLog(ESeverity::Warning, "Attachment has not set its subcategory: {0}", part.AssetName());
    return false;
}

}  // namespace

std::vector<ColouredAttachment> WorkingOutfit::Attachments() const {
    std::vector<ColouredAttachment> worn;
    std::ranges::copy_if(_selectedAttachments, std::back_inserter(worn), &ColouredAttachment::IsLoaded);
    return worn;
}

WorkingOutfit::Part WorkingOutfit::GetAttachmentForSlot(const Slot& slot) const {
    const ColouredAttachment* const worn = Find(slot);
    return worn ? worn->LoadedAttachment : nullptr;
}

EAttachmentLimitationType WorkingOutfit::IsLimitedOption(const Part& part) const {
    using enum EAttachmentLimitationType;
    if (!HasSubCategory(*part)) return None;
    for (const ColouredAttachment& worn : _selectedAttachments) {
        if (worn.IsLoaded() && Clash(*worn.LoadedAttachment, *part))
            return worn.LoadedAttachment->IsBaseSkin ? Hard : Normal;
    }
    return None;
}

ColoursByGroupType WorkingOutfit::GetColoursForSlot(const Slot& slot) const {
    ColoursByGroupType colours = GetAllColoursForSlot(slot);
    if (const Part part = GetAttachmentForSlot(slot)) {
        colours.RemoveIf([&](const auto& entry) { return !part->HasColourDataFor(entry.first); });
    }
    return colours;
}

ColoursByGroupType WorkingOutfit::GetAllColoursForSlot(const Slot& slot) const {
    const Part part = GetAttachmentForSlot(slot);
    // An unoccupied slot gives its base colours unfiltered, including the groups below Primary
    // that are skipped further down.
    if (!part) return slot->BaseColours;
    ColoursByGroupType colours;
    for (const auto& [group, base] : slot->BaseColours) {
        if (group < EColourGroupType::Primary) continue;
        colours.Set(group, part->HasColourDataFor(group) ? ColourOf(slot, group) : base);
    }
    return colours;
}

void WorkingOutfit::Wear(const Part& previous, const Part& part) {
    const Slot& slot = part->Slot;
    // `previous` gives way only if the new slot is unoccupied. It then stays only where its own
    // slot must be filled and the new one may be empty. Clearing it before PlaceFor is called lets
    // the new part take over its place in the order.
    if (!Find(slot) && previous && (previous->Slot->CanBeEmpty || !slot->CanBeEmpty)) ClearSlot(previous->Slot);

    ColoursByGroupType colours;
    for (const EColourGroupType group : part->UniqueColourGroups()) {
        if (group >= EColourGroupType::Primary) colours.Set(group, ColourOf(slot, group));
    }
    PlaceFor(slot) = {part, std::move(colours)};
    RemoveLimitations(part);
}

void WorkingOutfit::ClearSlot(const Slot& slot) {
    const ColouredAttachment* const worn = Find(slot);
    if (!worn) return;
    // The pointer's offset is the index. With three parts worn, clearing the middle one empties
    // place 1, and the next part for an unoccupied slot lands there rather than at index 3.
    _freePlaces.push_back(worn - _selectedAttachments.data());
    _selectedAttachments[_freePlaces.back()] = {};
}

void WorkingOutfit::SetColour(const Slot& slot, EColourGroupType group, Colour colour) {
    // A colour for an unoccupied slot is not even remembered.
    if (!Find(slot)) return;
    PlaceFor(slot).LoadedColour.Set(group, colour);
    _savedColours[slot].Set(group, colour);
}

void WorkingOutfit::FillAttachmentList(const std::vector<ColouredAttachment>& worn) {
    for (const auto& [part, colours] : worn) {
        if (!part) continue;
        // The first part of a slot wins, and later ones are dropped with a warning.
        if (Find(part->Slot)) {
            Log::PostLog(ESeverity::Warning,
                         "The selected character has multiple attachments for the same slot, this is not possible");
            continue;
        }
        _selectedAttachments.push_back({part, colours.empty() ? part->Slot->BaseColours : colours});
        _savedColours.Set(part->Slot, _selectedAttachments.back().LoadedColour);
    }
}

const ColouredAttachment* WorkingOutfit::Find(const Slot& slot) const {
    const auto found = std::ranges::find_if(_selectedAttachments, [&](const ColouredAttachment& worn) {
        // Freed places stay in the list without a part, so IsLoaded has to be tested before the
        // slot is read.
        return worn.IsLoaded() && worn.LoadedAttachment->Slot == slot;
    });
    return found == _selectedAttachments.end() ? nullptr : &*found;
}

ColouredAttachment& WorkingOutfit::PlaceFor(const Slot& slot) {
    if (const ColouredAttachment* worn = Find(slot)) return _selectedAttachments[worn - _selectedAttachments.data()];
    // The reference returned here is valid only until the list next grows.
    if (_freePlaces.empty()) return _selectedAttachments.emplace_back();
    ColouredAttachment& place = _selectedAttachments[_freePlaces.back()];
    _freePlaces.pop_back();
    return place;
}

// Every colour that is worn is also remembered, or else is the slot's own.
Colour WorkingOutfit::ColourOf(const Slot& slot, EColourGroupType group) const {
    const ColoursByGroupType* const saved = _savedColours.Find(slot);
    const Colour base = slot->BaseColours.ValueOr(group, Colour::WHITE);
    // The remembered colour comes first, then the slot's base colour, then white if the slot has
    // none for the group.
    return saved ? saved->ValueOr(group, base) : base;
}

void WorkingOutfit::RemoveLimitations(const Part& part) {
    if (!HasSubCategory(*part)) return;
    // Attachments returns a copy, so ClearSlot can empty places during the loop. The new part is
    // in it too, but is spared because it has the same slot as itself.
    for (const ColouredAttachment& worn : Attachments()) {
        if (Clash(*worn.LoadedAttachment, *part)) ClearSlot(worn.LoadedAttachment->Slot);
    }
}

}  // namespace velmora
