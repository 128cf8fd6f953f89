#include "app/GameTypes.h"

namespace velmora {

void RegisterOnlineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
