#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace velmora {

/// Shows a shared map in the player's language: from the translation server if an earlier player left a record there,
/// or else through the cloud translator, whose answer is left there for the next. Failing both, nothing changes.
class MapTranslator {
public:
    /// For the map that has just loaded. Stop it when another starts to.
    static Routine ApplyTranslationsAsync(std::string mapId);
};

}  // namespace velmora
