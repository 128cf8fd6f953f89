#pragma once

#include "engine/base/Event.h"

namespace velmora {

/// Tells the rest of the game how the editor's tutorial is going.
class TutorialHandler {
public:
    static inline Event<> OnTutorialStart;
    static inline Event<> OnTutorialEnd;
};

}  // namespace velmora
