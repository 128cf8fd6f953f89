/*
 * Gathers the sprites of one segment, part by part, with the colour group of each. The lists are
 * filled either by adopting existing objects or by adding sprites one at a time, and both ways
 * leave the three lists of a part equally long. Groups given by a template have to be set before
 * adoption, which fits them to the renderers found.
 */
#include "characters/containers/ContainerSegmentSpriteData.h"

#include "characters/containers/ContainerSegment.h"
#include "engine/scene/Scene.h"

namespace velmora {

void ContainerSegmentSpriteData::Describe(Fields<ContainerSegmentSpriteData>& fields) {
    fields.Add("Colours", &ContainerSegmentSpriteData::SetColours)
        .Add("ColourGroups", &ContainerSegmentSpriteData::SetColourGroups);
}

void ContainerSegmentSpriteData::SetColourGroups(
    const OrderedMap<EContainerSegmentElement, std::vector<EColourGroupType>>& groups) {
    for (const auto& [element, groupsOfPart] : groups) Parts[element].ColourGroups = groupsOfPart;
}

std::string_view ContainerSegmentSpriteData::NameOf(EContainerSegmentElement element) {
    // Listed in the order of the enumeration's numbers, which is why the closed front comes last
    // and not beside the closed part.
    static constexpr PerSegmentElement<std::string_view> NAMES{{CLOSED_NAME, OPEN_BACK_NAME, OPEN_FRONT_NAME,
                                                                REGULAR_OPEN_ADDITIONS_NAME,
                                                                SPECIAL_OPEN_ADDITIONS_NAME, CLOSED_FRONT_NAME}};
    return NAMES[element];
}

void ContainerSegmentSpriteData::Adopt(SceneObject& segmentObject) {
    LinkedChild = &segmentObject;
    // Appends without clearing, so adopting the same object twice would list its renderers twice.
    for (SceneObject* child : segmentObject.Children()) {
        SegmentReferenceData& part = Parts[ContainerSegment::ElementNamed(child->Name())];
        part.LinkedChild = child;
        for (SpriteRenderer* renderer : child->GetComponentsBelow<SpriteRenderer>(ESearch::IncludeInactive)) {
            part.SpriteRefs.push_back(SpriteReference::FromKey(renderer->CurrentSprite()->Key()));
            part.SpriteRenderers.push_back(renderer);
        }
    }
    for (SegmentReferenceData& part : Parts) {
        // With three renderers and one group given, two NotColourable are added; surplus groups
        // are cut off.
        part.ColourGroups.resize(part.SpriteRenderers.size(), EColourGroupType::NotColourable);
    }
}

SpriteRenderer& ContainerSegmentSpriteData::AddSprite(EContainerSegmentElement element, SpriteReference sprite,
                                                      Vec3 position, EColourGroupType group) {
    SegmentReferenceData& part = Parts[element];
    // The object of a part is made with its first sprite, under the name by which a segment
    // recognises its parts.
    if (!part.LinkedChild) part.LinkedChild = Scene::CreateObject(std::string(NameOf(element)), LinkedChild);

    SceneObject& layer = *Scene::CreateObject("SpriteLayer", part.LinkedChild);
    layer.SetLocalPosition(position);
    SpriteRenderer& renderer = *layer.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite.Find());

    part.SpriteRefs.push_back(std::move(sprite));
    part.SpriteRenderers.push_back(&renderer);
    part.ColourGroups.push_back(group);
    return renderer;
}

EColourGroupType ContainerSegmentSpriteData::GroupForLegacyColour(const Colour& colour) {
    // Ends one above the highest group in use, and never below NotColourable. The new entry goes
    // into the shared colours, so whoever else holds them sees it too.
    int next = static_cast<int>(EColourGroupType::NotColourable);
    for (const auto& [group, groupColour] : *Colours) {
        if (groupColour == colour) return group;
        next = std::max(next, static_cast<int>(group) + 1);
    }
    Colours->Set(static_cast<EColourGroupType>(next), colour);
    return static_cast<EColourGroupType>(next);
}

}  // namespace velmora
