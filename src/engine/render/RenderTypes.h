#pragma once

namespace velmora::inline engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace velmora::inline engine
