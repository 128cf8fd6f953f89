/*
 * Collects one vote per listed component and keeps the object active only while no vote is false.
 */
#include "core/toggles/DisableByManager.h"

namespace velmora {

void DisableByManager::Describe(Fields<DisableByManager>& fields) {
    fields.Add("_disableScripts", &DisableByManager::_disableScripts);
}

void DisableByManager::OnCreate() {
    for (const Ref<Component>& script : _disableScripts) {
        // Entries that are empty, on another object or no `IDisableBy` get no vote.
        auto* voter = script && &script->Object() == &Object() ? script->As<IDisableBy>() : nullptr;
        if (!voter) continue;
        // Votes start as true, so a silent component blocks nothing.
        _enabledByScripts.Set(script, true);
        voter->OnEnabledSet.Subscribe(this, &DisableByManager::ManagerEnableStatus);
    }
}

void DisableByManager::ManagerEnableStatus(Component* callingScript, bool enabled) {
    _enabledByScripts.Set(callingScript, enabled);
    Object().SetActive(std::ranges::all_of(_enabledByScripts, [](const auto& vote) { return vote.second; }));
}

}  // namespace velmora
