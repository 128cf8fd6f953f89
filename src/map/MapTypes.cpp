#include "app/GameTypes.h"

namespace velmora {

void RegisterMapTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
