#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A component that has a say in whether its object is on.
class IDisableBy {
public:
    using EnabledSet = Event<Component*, bool>;

    virtual ~IDisableBy() = default;

    EnabledSet OnEnabledSet;
};

/// Keeps its object on only while all of the listed components beside it agree.
class DisableByManager final : public Component {
public:
    static void Describe(Fields<DisableByManager>& fields);

    void ManagerEnableStatus(Component* callingScript, bool enabled);

private:
    void OnCreate() override;

    std::vector<Ref<Component>> _disableScripts;
    OrderedMap<Ref<Component>, bool> _enabledByScripts;
};

}  // namespace velmora
