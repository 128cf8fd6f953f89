#pragma once

namespace velmora::inline engine {

class TypeRegistry;

/// Makes the engine's own components and assets known to content.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace velmora::inline engine
