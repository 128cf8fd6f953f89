#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The expressions by which the catalogue is searched. A value is quoted so that it can only ever be compared.
class PlayFabUGCSearchFilters {
public:
    static std::string IdFilter(std::string_view id);
    static std::string AnyIdFilter(const std::vector<std::string>& ids);
    /// Names are published in lower case.
    static std::string CreatorNameFilter(std::string_view name);
    static std::string PlayerFilter(std::string_view entityId);
    /// Narrows a filter, which may be empty, to maps that were made on none of those platforms.
    static std::string WithoutPlatforms(std::string filter, const std::vector<std::string>& platforms);

    // The value that a filter begins by asking for, if it is of that kind.
    static std::optional<std::string> IdIn(std::string_view filter);
    static std::optional<std::string> CreatorNameIn(std::string_view filter);
};

}  // namespace velmora
