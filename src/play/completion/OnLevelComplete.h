#pragma once

#include "engine/scene/Template.h"

namespace velmora {

/// Opens a window a moment after the last find. One serves an era's last map, and another the rest; outside the
/// campaign any that is active does.
class OnLevelComplete final : public Component {
public:
    static void Describe(Fields<OnLevelComplete>& fields);

private:
    void OnCreate() override;

    void ListenIfResponsible();
    void OnFinalObjectiveFound();
    Routine OpenWindowSoon();

    AssetRef<Template> _mapCompletedWindow;
    bool _onEraComplete = false;
    float _waitTimeBeforeOpen = 1.5f;
    RoutineHandle _delayedShowWindow;
};

}  // namespace velmora
