#pragma once

#include "engine/platform/Links.h"
#include "engine/scene/Component.h"
#include "engine/text/Term.h"

// Where the services of stores and consoles would plug in. This build uses none, so the hooks are empty.

namespace velmora {

class SwitchProfanityCensorer final : public Component {};
class PlayStationContext final : public Component {};
class PlayStationFileAccess final : public Component {};
class PlayStationGameIntent final : public Component {};
class SetDisplayNamePlayStation final : public Component {};
class AttributionIntegration final : public Component {};

class LocalizeBasedOnPlatform final : public Component {
public:
    static void Describe(Fields<LocalizeBasedOnPlatform>& fields) {
        fields.Add("_playstationTerm", &LocalizeBasedOnPlatform::_playstationTerm);
    }

private:
    Term _playstationTerm;
};

struct SteamManager {
    static bool Initialized() { return false; }
};

namespace Switch {

struct SwitchOperationMode {
    static bool IsHandheld() { return false; }
};

struct SwitchWebApplet {
    static bool Show(const std::string& url) {
        Links::Open(url);
        return true;
    }
};

}  // namespace Switch
}  // namespace velmora
