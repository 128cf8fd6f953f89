/*
 * Reads the backend's address and the longest wait from environment variables, with a default for
 * the wait.
 */
#include "online/backend/OnlineSettings.h"

#include <charconv>
#include <cstdlib>

namespace velmora {

std::string OnlineSettings::BackendUrl() {
    // A full address takes precedence over the title id. With neither, the result is empty.
    if (std::string address = ReadAddress("VELMORA_BACKEND_URL"); !address.empty()) return address;
    const std::string titleId = TitleId();
    return titleId.empty() ? "" : "https://" + titleId + ".playfabapi.com";
}

std::chrono::seconds OnlineSettings::LongestWait() {
    constexpr int DEFAULT_SECONDS = 30;
    constexpr int MAX_SECONDS = 3600;
    const std::string text = Read("VELMORA_WAIT_SECONDS");
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number from 1 to 3600: "45" gives 45 seconds, while "45s", "0" and
    // "3601" give 30.
    const bool valid =
        error == std::errc() && end == text.data() + text.size() && seconds > 0 && seconds <= MAX_SECONDS;
    return std::chrono::seconds(valid ? seconds : DEFAULT_SECONDS);
}

std::string OnlineSettings::Read(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string OnlineSettings::ReadAddress(const char* variable) {
    std::string address = Read(variable);
    if (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace velmora
