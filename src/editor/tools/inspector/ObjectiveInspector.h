#pragma once

#include "editor/tools/history/TrackedAction.h"
#include "editor/tools/inspector/Inspector.h"
#include "engine/gui/controls/Toggle.h"
#include "map/entities/ObjectiveSub.h"

namespace velmora {

/// Makes the inspected objects objectives, or ordinary objects again, in one step.
class ObjectiveInspector final : public ArchitectInspector<ObjectiveSub> {
public:
    static void Describe(Fields<ObjectiveInspector>& fields);

    void LinkToObject(ObjectiveSub* sub) override;

private:
    void OnCreate() override;
    void Apply(bool isObjective);
    std::unique_ptr<TrackedAction> ActionFor(const ObjectiveSub& sub, bool isObjective) const;

    Ref<Toggle> _isObjective;
    std::string _fallback = "I'm a hint";
};

}  // namespace velmora
