#pragma once

#include <string>
#include <string_view>

#include "engine/base/Console.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The game's logging call. A retail build prints nothing from `PostLog`, but tests hear it in every build.
class Log final : public Component {
public:
    static constexpr std::string_view LOG_PATH = "Logs.txt";

    template <class... Args>
    static void PostLog(ESeverity type, fmt::format_string<Args...> message, Args&&... args) {
        Post(type, fmt::format(message, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void PostLog(ESeverity type, const Component* component, fmt::format_string<Args...> message,
                        Args&&... args) {
        Post(type, GatherObjectInfo(*component) + fmt::format(message, std::forward<Args>(args)...));
    }

    // These print in every build.
    static void DebugLog(std::string_view text) { Console::Write(ESeverity::Info, text); }
    static void WarningLog(std::string_view text) { Console::Write(ESeverity::Warning, text); }
    static void ErrorLog(std::string_view text) { Console::Write(ESeverity::Error, text); }

    static std::string GatherObjectInfo(const Component& component);

private:
    static void Post(ESeverity type, std::string_view message);

    void OnStart() override { DestroyComponent(); }
};

}  // namespace velmora
