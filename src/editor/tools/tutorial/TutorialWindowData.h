#pragma once

#include <functional>

#include "editor/tools/tutorial/TutorialEvents.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora {

class InternalMap;
class TutorialChecks;

/// One of the `TutorialActions`, written as `{"call": …, "with": …}`.
struct TutorialAction {
    std::function<void()> Run;
};
void ReadValue(const DataNode& node, TutorialAction& action);

/// One of the `TutorialChecks`, or an action that is repeated with them, written in the same way.
struct TutorialCheck {
    std::function<void(TutorialChecks&)> Run;
};
void ReadValue(const DataNode& node, TutorialCheck& check);

/// One step of the tutorial: what it says, and what it waits for.
class TutorialWindowData final : public Asset {
public:
    static void Describe(Fields<TutorialWindowData>& fields);

    bool ShowOnMobile() const { return _showOnMobile; }

    Term Message;
    Term SkipButtonText;
    Term NextButtonText;
    /// An example that is shown beside the message.
    AssetRef<Template> Object;
    /// The example's video in the `VideoDatabase`.
    int ObjectIndex = -1;
    /// The catalogue is filtered by these while the step is shown.
    std::vector<std::string> Tags;
    /// Runs when the step's window goes, and so at the start of whatever follows.
    std::vector<TutorialAction> StartEvent;
    /// Runs when the step ends, done or not.
    std::vector<TutorialAction> StopEvent;
    std::vector<TutorialCheck> CompleteEvent;
    ETutorialEventsToSubscribe EventsToSubscribeTo = ETutorialEventsToSubscribe::None;
    /// "=" keeps the open map and "_" empties it. Any other is the name that `MapFile` is given.
    std::string MapName = "=";
    AssetRef<InternalMap> MapFile;

private:
    /// Off on a section's first step, it has the whole section passed over.
    bool _showOnMobile = true;
};

}  // namespace velmora
