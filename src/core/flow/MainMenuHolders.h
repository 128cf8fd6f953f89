#pragma once

#include "core/flow/InternalMap.h"
#include "engine/scene/Component.h"

// Components that hold a place in the main menu and have no behaviour.

namespace velmora {

/// Names a map to lie behind the menu. The menu has a picture instead, and shows none.
class ShowMapOnMainMenu final : public Component {
public:
    static void Describe(Fields<ShowMapOnMainMenu>& fields);

    void Restart() {}

private:
    AssetRef<InternalMap> _mapToLoad;
    AssetRef<InternalMap> _backgroundMapVLR2;
    AssetRef<InternalMap> _backgroundMapVLR3;
    Vec3 _cameraPositionVLR2;
    Vec3 _cameraPositionVLR3;
    float _cameraZoomVLR2 = 11;
    float _cameraZoomVLR3 = 11;
};

class GameCoreContext final : public Component {};

/// Sits on a profile button, whose press it ignores.
class ProfileInfoDisplay final : public Component {};

}  // namespace velmora
