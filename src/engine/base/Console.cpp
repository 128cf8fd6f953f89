/*
 * Sends each message to standard error and then to the one installed listener, and turns an
 * exception that is being handled into an error message. A `ContentError` also raises a flag,
 * which stays up until `TakeFatalError` reads and lowers it in one step.
 */
#include "engine/base/Console.h"

#include <cstdio>
#include <utility>

namespace velmora::inline engine {
namespace {

Console::Listener currentListener;
bool fatalError = false;

std::string_view Label(ESeverity severity) {
    switch (severity) {
        case ESeverity::Warning: return "warning: ";
        case ESeverity::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Console::Write(ESeverity severity, std::string_view message) {
    std::fputs(fmt::format("{}{}\n", Label(severity), message).c_str(), stderr);
    Record(severity, message);
}

void Console::Record(ESeverity severity, std::string_view message) {
    if (currentListener) currentListener(severity, message);
}

void Console::SetListener(Listener listener) {
    currentListener = std::move(listener);
}

void Console::ReportCurrentException() {
    try {
        // Needs an exception in flight, since a bare `throw` without one ends the program.
        // `ContentError` must be caught first, or the broader handler would take it.
        throw;
    } catch (const ContentError& error) {
        fatalError = true;
        Write(ESeverity::Error, error.what());
    } catch (const std::exception& error) {
        Write(ESeverity::Error, error.what());
    }
}

bool Console::TakeFatalError() {
    return std::exchange(fatalError, false);
}

}  // namespace velmora::inline engine
