#include "app/GameTypes.h"

namespace velmora {

void RegisterPlayTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
