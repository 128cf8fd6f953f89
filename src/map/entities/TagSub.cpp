/*
 * Stores an entity's tags as text and changes its render and physics layers while a search runs.
 * UpdateShownTags either highlights the entity or puts it out of reach, and ResetToDefaultLayer
 * ends the search. Both go through SetInteractability, and both take the normal layer from
 * OwnLayer, which starts from the layer noted in OnCreate.
 */
#include "map/entities/TagSub.h"

#include "core/storage/SerializationHelper.h"
#include "core/util/LayeringConsts.h"
#include "engine/physics/Collider.h"
#include "engine/text/Utf8.h"
#include "map/entities/NameSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"

namespace velmora {

void TagSub::Describe(Fields<TagSub>& fields) {
    fields.Add("Tags", &TagSub::Tags);
}

// The piece after the last separator is skipped: "red;big;" gives "red" and "big", while "red;big"
// gives only "red". Empty pieces between separators are skipped too.
std::vector<std::string> TagSub::TagsIn(std::string_view payload) {
    const TextParts parts = SerializationHelper::SplitVariables(payload);
    std::vector<std::string> tags;
    tags.reserve(parts.empty() ? 0 : parts.size() - 1);
    // Written as index + 1 because size() - 1 would wrap around to a huge number if there were no
    // parts.
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        if (!parts[index].empty()) tags.emplace_back(parts[index]);
    }
    return tags;
}

std::string TagSub::Serialize(ESerializationType) {
    std::string payload;
    // The last tag gets a separator as well, since TagsIn would drop it otherwise. A tag that held
    // the separator itself would come back as two.
    for (const std::string& tag : Tags) payload += tag + SerializationHelper::VARIABLE_SEPARATOR;
    return payload;
}

void TagSub::Deserialize(std::string_view data, ESerializationType) {
    // Each entity of a map reads its tags here: taken whole where there are none yet, and not grown one by one.
    std::vector<std::string> tags = TagsIn(data);
    if (Tags.empty()) {
        Tags = std::move(tags);
        return;
    }
    // Tags that are already there stay in front, and duplicates are not filtered out.
    Tags.reserve(Tags.size() + tags.size());
    std::ranges::move(tags, std::back_inserter(Tags));
}

// Searches the name and not the tags. It is the translated name if there is a NameSub, else the
// name of the object. Case is ignored, so "OAK" finds "Old oak tree". An empty filter matches
// nothing and dims the entity; use ResetToDefaultLayer to show it normally.
void TagSub::UpdateShownTags(std::string_view rawFilter) {
    const NameSub* nameSub = GetComponent<NameSub>();
    const std::string name = nameSub ? nameSub->EntityName.Translation() : Object().Name();
    if (!rawFilter.empty() && Utf8::Lower(name).find(Utf8::Lower(rawFilter)) != std::string::npos) {
        SetInteractability(LayeringConsts::HIGHLIGHT_SORTING_LAYER, OwnLayer());
    } else {
        SetInteractability(LayeringConsts::HIDDEN_SORTING_LAYER, LayeringConsts::IGNORE_RAYCAST_OBJECT_LAYER);
    }
}

void TagSub::ResetToDefaultLayer() {
    SetInteractability(LayeringConsts::DEFAULT_SORTING_LAYER, OwnLayer());
}

// The two parts are independent: an entity without a renderer still changes its physics layer, and
// one without a collider still changes its render layer.
void TagSub::SetInteractability(std::string_view layer, int layerMask) {
    if (auto* renderer = GetComponent<IRendererTouchpoint>()) renderer->SendToRenderLayer(layer);
    if (GetComponent<Collider>()) Object().SetLayer(layerMask);
}

int TagSub::OwnLayer() const {
    // A search must not bring within reach what the current shift hides.
    const auto* visibility = GetComponent<EnabledByShiftSub>();
    return !visibility || visibility->IsShown() ? _defaultLayermask : LayeringConsts::IGNORE_RAYCAST_OBJECT_LAYER;
}

}  // namespace velmora
