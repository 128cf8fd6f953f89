/*
 * Translates between the class names of components and the numbers that stand for them in saved
 * maps. The table by number is the only one written by hand, and the reverse table is built from
 * it, so a new class needs one new row. Lookups by component type go through the lookup by name
 * once and are then answered from a cache.
 */
#include "map/entities/SerializationIDs.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"

namespace velmora {

// Saved maps store these numbers, so none is ever changed or reused. 6 is not assigned.
const OrderedMap<std::uint8_t, std::string> SerializationIDs::TYPES_BY_ID{
    {0, "MovableSub"},
    {1, "ObjectiveSub"},
    {2, "ContainerSub"},
    {3, "ContainableSub"},
    {4, "SkinSub"},
    {5, "EnabledByShiftSub"},
    {7, "TargetingSlots"},
    {8, "LayeredSpriteSub"},
    {9, "AnimationSub"},
    {10, "ContainerSpriteSub"},
    {11, "PathSub"},
    {12, "SFXSub"},
    {13, "VFXSub"},
    {14, "StructureSub"},
    {15, "SpriteSwapSub"},
    {16, "InteractionAnimationSub"},
    {17, "TagSub"},
    {18, "AddonSub"},
    {19, "LightSub"},
    {20, "NameSub"},
    {21, "ShakeOnClickSub"},
    {22, "AnimationVFXSub"},
    {23, "VFXRendererTouchPoint"},
};

// Must stay below TYPES_BY_ID: within one source file statics are initialised from top to bottom,
// and this one reads the other. The row {20, "NameSub"} becomes "NameSub" to 20 here.
const OrderedMap<std::string, std::uint8_t> SerializationIDs::IDS_BY_TYPE = [] {
    OrderedMap<std::string, std::uint8_t> ids;
    for (const auto& [id, type] : TYPES_BY_ID) ids.Set(type, id);
    return ids;
}();

std::uint8_t SerializationIDs::IdOf(std::string_view type) {
    const std::uint8_t* id = IDS_BY_TYPE.Find(type);
    if (!id) throw std::logic_error(fmt::format("{} has no id under which it could be saved", type));
    return *id;
}

std::uint8_t SerializationIDs::IdOf(const ComponentType& type) {
    // Keyed by address, so a class must keep one ComponentType object for as long as the program
    // runs.
    static std::unordered_map<const ComponentType*, std::uint8_t> ids;
    if (const auto known = ids.find(&type); known != ids.end()) return known->second;
    // A name without a number throws before anything is stored, so a failure is not remembered.
    return ids.emplace(&type, IdOf(type.Name())).first->second;
}

}  // namespace velmora
