/*
 * Decides which parts a character editor tab offers and names the fields of the tab assets for
 * reading.
 */
#include "characters/skin/SkinTabs.h"

namespace velmora {

void SkinTabDescription::Describe(Fields<SkinTabDescription>& fields) {
    fields.Add("Icon", &SkinTabDescription::Icon)
        .Add("SkinSlots", &SkinTabDescription::SkinSlots)
        .Add("AllowedSubCategories", &SkinTabDescription::AllowedSubCategories)
        .Add("SubTabs", &SkinTabDescription::SubTabs)
        .Add("RegularColours", &SkinTabDescription::RegularColours)
        .Add("SkinColours", &SkinTabDescription::SkinColours)
        .Add("HairColours", &SkinTabDescription::HairColours);
}

bool SkinTabDescription::ValidateAttachment(const AttachmentReference& part) const {
    // The slot is tested first, so a fitting subcategory cannot bring in a part from another slot.
    // Sub-tabs are not consulted.
    if (std::ranges::find(SkinSlots, part.Slot) == SkinSlots.end()) return false;
    // The part may have more flags than asked for: allowed 011 accepts 111 but not 001. An allowed
    // value without flags accepts every part.
    const auto isMet = [&](EAttachmentSubCategory allowed) { return (part.SubCategory & allowed) == allowed; };
    return AllowedSubCategories.empty() || std::ranges::any_of(AllowedSubCategories, isMet);
}

void SkinTab::Describe(Fields<SkinTab>& fields) {
    fields.Add("BodyType", &SkinTab::BodyType)
        .Add("Head", &SkinTab::Head)
        .Add("Clothing", &SkinTab::Clothing)
        .Add("Accessories", &SkinTab::Accessories);
}

void SkinTabBySkeletonDatabase::Describe(Fields<SkinTabBySkeletonDatabase>& fields) {
    fields.Add("Objects", &SkinTabBySkeletonDatabase::Objects);
}

}  // namespace velmora
