#pragma once

namespace velmora::inline engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace velmora::inline engine
