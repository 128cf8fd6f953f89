#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// Where a store's own login would be joined to the account. This build has no store, so they do nothing.

class LinkSteam final : public Component {};
class LinkSwitch final : public Component {};
class LinkXbox final : public Component {};
class TryUnlinkXbox final : public Component {};

class TryStoreLogin : public Component {
public:
    static void Describe(Fields<TryStoreLogin>& fields) {
        fields.Add("_parentToDisable", &TryStoreLogin::_parentToDisable);
    }

private:
    Ref<SceneObject> _parentToDisable;
};

class TrySteamLogin final : public TryStoreLogin {};
class TrySwitchLogin final : public TryStoreLogin {};
class TryXboxLogin final : public TryStoreLogin {};

}  // namespace velmora
