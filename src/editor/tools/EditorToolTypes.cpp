#include "app/GameTypes.h"

namespace velmora {

void RegisterEditorToolTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
