/*
 * Turns a worn part and its colours into saved text and back, compares two such parts and puts one
 * on a skeleton. The text is the part's database id followed by pairs of colour group and palette
 * id, so colours go through the palette in both directions.
 */
#include "characters/skin/ColouredAttachment.h"

#include "characters/skin/SkinDatabases.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "map/rendering/PredefinedColours.h"

namespace velmora {
namespace {

Colour PaletteColour(int id) {
    const PredefinedColourDatabase& palette = *PredefinedColourDatabase::Instance();
    // An id that the palette lacks falls back to entry 0, which must therefore exist, as the
    // result is dereferenced.
    return palette.GetObjectByID(palette.Objects.Contains(id) ? id : 0)->Value();
}

int PaletteIdOf(const Colour& colour) {
    const PredefinedColourDatabase& palette = *PredefinedColourDatabase::Instance();
    return palette.GetIdByObject(palette.GetPredefinedColourForColour(colour));
}

}  // namespace

void ColouredAttachment::Describe(Fields<ColouredAttachment>& fields) {
    fields.Add("AttachmentReference", &ColouredAttachment::LoadedAttachment)
        .Add("LoadedColour", &ColouredAttachment::LoadedColour);
}

ColouredAttachment ColouredAttachment::Deserialize(std::string_view text) {
    const TextParts fields = SerializationHelper::SplitVariables(text);
    if (fields.empty()) return {};

    ColouredAttachment worn;
    worn.LoadedAttachment =
        AttachmentDatabase::Instance()->GetObjectByID(SerializationHelper::Deserialize<int>(fields[0]));
    // Pairs start after the part's id: five fields give pairs at 1 and 3, and with four the last
    // one has no partner and is ignored. An unloaded part ends the loop at once.
    for (std::size_t index = 1; worn.IsLoaded() && index + 1 < fields.size(); index += 2) {
        const auto group = SerializationHelper::Deserialize<EColourGroupType>(fields[index]);
        const int colourId = SerializationHelper::Deserialize<int>(fields[index + 1]);
        if (colourId < 0) {
            Log::PostLog(ESeverity::Warning, "-1 colour found for attachment {0} on colourGroup {1}",
                         worn.LoadedAttachment->AssetName(), EnumName(group));
        }
        // A negative id is only warned about and still gets a colour through PaletteColour. If a
        // group is repeated, its first colour stays.
        if (!worn.LoadedColour.Contains(group)) worn.LoadedColour.Set(group, PaletteColour(colourId));
    }
    return worn;
}

std::string ColouredAttachment::Serialize() const {
    std::string text = SerializationHelper::Serialize(AttachmentDatabase::Instance()->GetIdByObject(LoadedAttachment));
    for (const auto& [group, colour] : LoadedColour) {
        // The empty first piece puts a separator ahead of the group, so a part with one colour is
        // written as three fields, as Deserialize expects.
        text += SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, "", group, PaletteIdOf(colour));
    }
    return text;
}

bool ColouredAttachment::HasCustomCollider() const {
    if (!IsLoaded() || !LoadedAttachment->IsBaseSkin) return false;
    // The squared length is compared, so a size shorter than about 0.00001 counts as unset.
    return glm::dot(LoadedAttachment->ColliderSize, LoadedAttachment->ColliderSize) >= 1e-10f;
}

bool ColouredAttachment::LooksLike(const ColouredAttachment& other) const {
    // Two unloaded parts look alike; a loaded and an unloaded one don't.
    if (!IsLoaded() || !other.IsLoaded()) return IsLoaded() == other.IsLoaded();
    if (LoadedAttachment->Skin != other.LoadedAttachment->Skin) return false;
    if (LoadedColour.size() != other.LoadedColour.size()) return false;
    return std::ranges::all_of(LoadedAttachment->Colours, [&](EColourGroupType group) {
        if (group <= EColourGroupType::NotColourable) return true;
        const Colour* mine = LoadedColour.Find(group);
        const Colour* theirs = other.LoadedColour.Find(group);
        // When either colour is missing the pointers are compared, which is true only if both are
        // null.
        return mine && theirs ? *mine == *theirs : mine == theirs;
    });
}

void ColouredAttachment::Apply(Skeleton& skeleton, bool backface) const {
    if (!IsLoaded()) return;
    const AttachmentReference& part = *LoadedAttachment;
    // A base part replaces the worn skin and others join it, so the base part has to be applied
    // first.
    part.Apply(skeleton, !part.IsBaseSkin, backface);
    // The slot's base colours stand in for an empty set only; they don't fill single groups
    // missing from LoadedColour.
    part.SetColour(skeleton, LoadedColour.empty() ? part.Slot->BaseColours : LoadedColour, backface);
}

}  // namespace velmora
