#pragma once

namespace velmora::inline engine {

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& types);

}  // namespace velmora::inline engine
