#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps its object only if the scene was loaded for campaign play.
class CameraOverview final : public Component {
private:
    void OnStart() override;
    void OnLoadingFinished();
};

}  // namespace velmora
