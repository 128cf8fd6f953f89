#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps flagged words out of the text of its object, whenever that changes.
class ReplaceProfanity final : public Component {
private:
    void OnCreate() override;
    void CheckProfanityInText();
};

/// Stands where a platform demands a stricter filter. This build's does not.
class AggressiveProfanityRemoval final : public Component {};

}  // namespace velmora
