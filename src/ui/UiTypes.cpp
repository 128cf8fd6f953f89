#include "app/GameTypes.h"

namespace velmora {

void RegisterUiTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
