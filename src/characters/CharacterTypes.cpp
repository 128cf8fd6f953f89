#include "app/GameTypes.h"

namespace velmora {

void RegisterCharacterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
