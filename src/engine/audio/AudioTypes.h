#pragma once

namespace velmora::inline engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace velmora::inline engine
