#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/base/TypeName.h"

namespace velmora {

inline namespace engine {
class ComponentType;
}  // namespace engine

/// The numbers by which records name the classes of their components. A subclass has a number of its own.
class SerializationIDs {
public:
    static const OrderedMap<std::uint8_t, std::string> TYPES_BY_ID;
    static const OrderedMap<std::string, std::uint8_t> IDS_BY_TYPE;

    /// The class must be a saved one.
    static std::uint8_t IdOf(std::string_view type);
    /// The same for a component's class, remembered for each.
    static std::uint8_t IdOf(const ComponentType& type);
    template <class T>
    static std::uint8_t IdOf() {
        return IdOf(TypeName<T>());
    }
};

}  // namespace velmora
