#include "app/GameTypes.h"

namespace velmora {

void RegisterEditorPanelTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace velmora
