#include "online/backend/OnlineSettings.h"

#include <cstdlib>

namespace velmora {

std::string OnlineSettings::BackendUrl() {
    if (std::string address = ReadAddress("VELMORA_BACKEND_URL"); !address.empty()) return address;
    const std::string titleId = TitleId();
    return titleId.empty() ? "" : "https://" + titleId + ".playfabapi.com";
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
