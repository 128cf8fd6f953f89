#pragma once

namespace velmora::inline engine {

class TypeRegistry;

void RegisterGuiTypes(TypeRegistry& types);

}  // namespace velmora::inline engine
