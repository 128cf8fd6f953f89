#pragma once

#include "engine/scene/TypeRegistry.h"

namespace velmora {

/// Adds what gives a map its look: the types of rendering/, effects/ and background/.
void RegisterLookTypes(TypeRegistry& types);

}  // namespace velmora
