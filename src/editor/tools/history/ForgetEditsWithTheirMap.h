#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Empties the history when the editor opens and when a map starts to load, so that no undo reaches into another map.
class ForgetEditsWithTheirMap final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override { Forget(); }
    void Forget();
};

}  // namespace velmora
