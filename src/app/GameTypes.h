#pragma once

#include "engine/scene/TypeRegistry.h"

// Each folder makes its components and assets known to content in one function.

namespace velmora {

void RegisterCoreTypes(TypeRegistry& types);
void RegisterMapTypes(TypeRegistry& types);
void RegisterCharacterTypes(TypeRegistry& types);
void RegisterInputTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterPlayTypes(TypeRegistry& types);
void RegisterEditorToolTypes(TypeRegistry& types);
void RegisterEditorPanelTypes(TypeRegistry& types);
void RegisterEditorSavingTypes(TypeRegistry& types);
void RegisterOnlineTypes(TypeRegistry& types);

}  // namespace velmora
