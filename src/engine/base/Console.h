#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace velmora::inline engine {

enum class ESeverity { Info, Warning, Error };

/// A fault in the game's own content. Nothing can be trusted after one, so it ends the program.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the program's messages go: standard error, and a listener that tests install.
class Console {
public:
    using Listener = std::function<void(ESeverity, std::string_view)>;

    static void Write(ESeverity severity, std::string_view message);
    /// Tells only the listener, for messages that this build keeps quiet about.
    static void Record(ESeverity severity, std::string_view message);
    static void SetListener(Listener listener);

    /// Logs the exception that is being handled.
    static void ReportCurrentException();
    /// Whether a `ContentError` was reported since the last call.
    static bool TakeFatalError();
};

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Console::Write(ESeverity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Console::Write(ESeverity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback so that an exception is logged and ends only that callback.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Console::ReportCurrentException();
    }
}

}  // namespace velmora::inline engine
