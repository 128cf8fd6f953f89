#include "app/GameTypes.h"

namespace velmora {

void RegisterInputTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
