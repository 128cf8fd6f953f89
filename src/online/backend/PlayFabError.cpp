/*
 * Builds the log text of a failed call: endpoint and message first, then a line for each field
 * with its complaints.
 */
#include "online/backend/PlayFabError.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace velmora {

std::string PlayFabError::GenerateErrorReport() const {
    std::string report = fmt::format("{}: {}", ApiEndpoint, ErrorMessage);
    for (const auto& [field, texts] : ErrorDetails.value_or(Details())) {
        report += fmt::format("\n{}: {}", field, fmt::join(texts, ", "));
    }
    return report;
}

}  // namespace velmora
