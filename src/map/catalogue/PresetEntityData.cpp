/*
 * Takes the tags and display name of a preset from its raw text by searching for the payloads of
 * two component classes, without reading the records themselves. The text must be in place before
 * they are derived, which happens in the constructor or once the asset is loaded. Tags and a name
 * that are already set are kept.
 */
#include "map/catalogue/PresetEntityData.h"

#include "map/entities/NameSub.h"
#include "map/entities/SerializationIDs.h"
#include "map/entities/TagSub.h"

namespace velmora {
namespace {

constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/_;-";

/// The payloads of one class of component, wherever in the text they stand, that hold nothing but plain names.
template <class Sub>
std::vector<std::string_view> PlainPayloadsOf(std::string_view text) {
    // The doubled brace is fmt's way to write one: an id of 7 gives "{7>".
    const std::string opening = fmt::format("{{{}>", SerializationIDs::IdOf<Sub>());
    std::vector<std::string_view> payloads;
    for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        const std::size_t end = text.find_first_not_of(NAME_CHARACTERS);
        // The payload must run up to its closing brace without any other character. After "{7>",
        // "Red;Blue}" is taken, while "Old Town}" stops at the space and is skipped, as is an
        // empty payload. The views point into the given text and must not outlive it.
        if (end != std::string_view::npos && end > 0 && text[end] == '}') payloads.push_back(text.substr(0, end));
    }
    return payloads;
}

}  // namespace

void PresetEntityData::Describe(Fields<PresetEntityData>& fields) {
    fields.Add("Texture", &PresetEntityData::Texture)
        .Add("PresetName", &PresetEntityData::PresetName)
        .Add("PresetData", &PresetEntityData::ReadDataFrom)
        .Add("PresetNameLocalized", &PresetEntityData::PresetNameLocalized)
        .Add("Tags", &PresetEntityData::Tags);
}

PresetEntityData::PresetEntityData(std::string name, std::string data, AssetRef<engine::Texture> texture)
    : Texture(std::move(texture)), PresetName(std::move(name)), PresetData(std::move(data)) {
    DeriveTagsAndName();
}

void PresetEntityData::AddTag(std::string_view tag) {
    if (std::ranges::find(Tags, tag) == Tags.end()) Tags.emplace_back(tag);
}

void PresetEntityData::ReadDataFrom(const AssetRef<TextAsset>& file) {
    PresetData = file->ReadText();
}

void PresetEntityData::DeriveTagsAndName() {
    for (const std::string_view payload : PlainPayloadsOf<TagSub>(PresetData)) {
        for (const std::string& tag : TagSub::TagsIn(payload)) AddTag(tag);
    }
    const std::vector<std::string_view> names = PlainPayloadsOf<NameSub>(PresetData);
    // With several names in the text, the last one counts.
    if (PresetNameLocalized.IsEmpty() && !names.empty()) PresetNameLocalized = Term(std::string(names.back()));
}

}  // namespace velmora
