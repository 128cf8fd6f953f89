#pragma once

#include <fmt/format.h>

#include "core/assets/Dictionaries.h"
#include "engine/assets/Assets.h"

namespace velmora {

/// A table whose keys are assets. Content writes each as the asset's key.
template <class Key, class Value>
class AssetKeyedDictionary : public SerializableDictionary<AssetRef<Key>, Value> {};

template <class Key, class Value>
void ReadValue(const DataNode& node, AssetKeyedDictionary<Key, Value>& values) {
    values.Clear();
    for (const auto& [key, member] : node.Members()) {
        const AssetRef<Key> asset = Assets::Find<Key>(key);
        if (!asset) member.Fail(fmt::format("\"{}\" is no {}", key, TypeName<Key>()));
        ReadValue(member, values[asset]);
    }
}

}  // namespace velmora
