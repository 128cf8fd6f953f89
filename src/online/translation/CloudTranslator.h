#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace velmora {

/// Has texts translated by whichever service the settings name.
class CloudTranslator {
public:
    /// The translations in the order of the texts. Nothing if the service failed, or none is set.
    static Task<std::optional<std::vector<std::string>>> Translate(std::vector<std::string> texts,
                                                                   std::string languageCode);
};

}  // namespace velmora
