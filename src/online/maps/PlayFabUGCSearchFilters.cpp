/*
 * Builds the text filters for catalogue searches and reads a value back out of them. The filters
 * are made of comparisons, each an opening such as ID_IS followed by a quoted value, and
 * ValueAfter undoes what Comparison did. Writer and reader share the opening constants, so a
 * change to one reaches both.
 */
#include "online/maps/PlayFabUGCSearchFilters.h"

#include "engine/text/Utf8.h"

namespace velmora {
namespace {

constexpr std::string_view ID_IS = "Id eq '";
constexpr std::string_view CREATOR_NAME_IS = "DisplayProperties/CreatorName eq '";
constexpr std::string_view CREATOR_FILTER = "creatorId eq 'title_player_account!";
constexpr std::string_view PLATFORM_IS_NOT = "DisplayProperties/Platform ne '";

// The opening already holds the first quote. A quote inside the value is doubled so that it does
// not end the value: O'Neil is written as 'O''Neil'.
std::string Comparison(std::string_view opening, std::string_view value) {
    std::string text(opening);
    for (const char character : value) text.append(character == '\'' ? 2 : 1, character);
    return text + '\'';
}

std::string Comparisons(std::string_view opening, const std::vector<std::string>& values, std::string_view joint) {
    std::string text;
    for (const std::string& value : values) text.append(text.empty() ? "" : joint).append(Comparison(opening, value));
    return text;
}

std::optional<std::string> ValueAfter(std::string_view opening, std::string_view filter) {
    if (!filter.starts_with(opening)) return std::nullopt;

    std::string value;
    for (std::size_t at = opening.size(); at < filter.size(); ++at) {
        // At a doubled quote, the index moves on to the second one, which is then added once; a
        // single quote ends the value. Id eq 'a''b' gives a'b.
        if (filter[at] == '\'' && !filter.substr(++at).starts_with('\'')) break;
        value += filter[at];
    }
    return value;
}

}  // namespace

std::string PlayFabUGCSearchFilters::IdFilter(std::string_view id) {
    return Comparison(ID_IS, id);
}

std::string PlayFabUGCSearchFilters::AnyIdFilter(const std::vector<std::string>& ids) {
    return Comparisons(ID_IS, ids, " or ");
}

std::string PlayFabUGCSearchFilters::CreatorNameFilter(std::string_view name) {
    return Comparison(CREATOR_NAME_IS, Utf8::Lower(name));
}

std::string PlayFabUGCSearchFilters::PlayerFilter(std::string_view entityId) {
    return Comparison(CREATOR_FILTER, entityId);
}

std::string PlayFabUGCSearchFilters::WithoutPlatforms(std::string filter, const std::vector<std::string>& platforms) {
    // Without platforms there is nothing to compare, and going on would add empty parentheses.
    if (platforms.empty()) return filter;
    if (!filter.empty()) filter += " and ";
    return filter + "(" + Comparisons(PLATFORM_IS_NOT, platforms, " and ") + ")";
}

// For a filter made by AnyIdFilter this gives the first id only.
std::optional<std::string> PlayFabUGCSearchFilters::IdIn(std::string_view filter) {
    return ValueAfter(ID_IS, filter);
}

std::optional<std::string> PlayFabUGCSearchFilters::CreatorNameIn(std::string_view filter) {
    return ValueAfter(CREATOR_NAME_IS, filter);
}

}  // namespace velmora
