#pragma once

namespace velmora::inline engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace velmora::inline engine
