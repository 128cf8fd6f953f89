/*
 * Looks up by name what has been registered; an unknown name gives null, and the caller decides
 * whether that is an error.
 */
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    // This points into the table itself, so it holds only while the entry stays.
    return found == _assets.end() ? nullptr : &found->second;
}

TypeRegistry::FileReader TypeRegistry::FindFileReader(std::string_view extension) const {
    const auto found = _fileReaders.find(extension);
    return found == _fileReaders.end() ? nullptr : found->second;
}

}  // namespace velmora::inline engine
