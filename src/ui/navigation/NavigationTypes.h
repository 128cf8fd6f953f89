/*
 * Declares the function that enters the navigation components in a type registry.
 */
#pragma once

namespace velmora {

inline namespace engine {
class TypeRegistry;
}

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace velmora
