#pragma once

#include <vector>

#include "characters/skin/ColouredAttachment.h"

namespace velmora {

enum class EAttachmentLimitationType {
    None,
    /// It clashes with a part that can be taken off.
    Normal,
    /// It clashes with the body.
    Hard
};

/// The outfit that the character editor works on: at most one part in a slot, and the colours that each slot has had.
class WorkingOutfit {
public:
    using Part = AssetRef<AttachmentReference>;
    using Slot = AssetRef<CombinedSkinSlot>;

    WorkingOutfit() = default;
    explicit WorkingOutfit(const std::vector<ColouredAttachment>& worn) { FillAttachmentList(worn); }

    /// In the order in which they are put on.
    std::vector<ColouredAttachment> Attachments() const;
    Part GetAttachmentForSlot(const Slot& slot) const;
    bool HasAttachmentInSlot(const Slot& slot) const { return Find(slot); }
    bool HasAttachmentSelected(const Part& part) const { return GetAttachmentForSlot(part->Slot) == part; }
    EAttachmentLimitationType IsLimitedOption(const Part& part) const;

    /// Those of the groups that the worn part has.
    ColoursByGroupType GetColoursForSlot(const Slot& slot) const;
    /// Those of every group that a part of the slot may have.
    ColoursByGroupType GetAllColoursForSlot(const Slot& slot) const;

    /// Also takes off what clashes with it. `previous`, if there is one, is the part instead of which it was chosen.
    void Wear(const Part& previous, const Part& part);
    void ClearSlot(const Slot& slot);
    void SetColour(const Slot& slot, EColourGroupType group, Colour colour);

private:
    void FillAttachmentList(const std::vector<ColouredAttachment>& worn);
    const ColouredAttachment* Find(const Slot& slot) const;
    ColouredAttachment& PlaceFor(const Slot& slot);
    Colour ColourOf(const Slot& slot, EColourGroupType group) const;
    void RemoveLimitations(const Part& part);

    /// A body wipes all that is put on before it, so a new part takes the place that was freed last.
    std::vector<ColouredAttachment> _selectedAttachments;
    std::vector<std::size_t> _freePlaces;
    /// Outlast the parts that had them.
    AssetKeyedDictionary<CombinedSkinSlot, ColoursByGroupType> _savedColours;
};

}  // namespace velmora
