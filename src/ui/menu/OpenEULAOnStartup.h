#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

/// Opens the end-user agreement until the player has closed it once, and then destroys its object.
class OpenEULAOnStartup final : public Component {
public:
    /// The stored key, which is false once the agreement has been seen.
    static constexpr std::string_view FIRST_TIME_STARTUP = "TrueNoob";

    static void Describe(Fields<OpenEULAOnStartup>& fields);

private:
    static void StoreAsSeen();

    void OnStart() override { StartRoutine(OpenOnceLoaded()); }
    Routine OpenOnceLoaded();

    AssetRef<Template> _windowToOpen;
};

}  // namespace velmora
