/*
 * Finds a page by position, not by offset. The filter, the searched title and the place where the
 * last page ended become one condition, and the rows are sorted by the chosen column and then by
 * id, so that equal sort values still have a fixed order. The token holds only the position, so
 * the client must send the same filter and order with it.
 */
#include "server/catalogue/SearchPage.h"

#include <charconv>

#include <fmt/format.h>

#include "cipher/Cipher.h"
#include "server/Unicode.h"
#include "server/catalogue/SearchGrammar.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

constexpr std::int64_t DEFAULT_PAGE_SIZE = 10;
constexpr std::int64_t MAX_PAGE_SIZE = 50;
constexpr std::size_t MAX_FILTER_LENGTH = 16'000;

/// Where an item stands in a search's order.
struct Position {
    double sortValue = 0;
    std::string itemId;
};

// fmt writes a double in the shortest form that reads back as the same number, which the test for
// equality in `RemainingMatches` relies on.
std::string ToToken(const Position& position) {
    return cipher::ToBase64(fmt::format("{} {}", position.sortValue, position.itemId));
}

Position FromToken(const std::string& token) {
    const std::string text = cipher::FromBase64(token).value_or("");
    Position position;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), position.sortValue);
    // If the number ends the text, `rest` points at the string's closing null, which is no space,
    // so the token is refused.
    if (error != std::errc() || *rest != ' ') throw ApiError::InField("ContinuationToken", "is not from a search");
    position.itemId = rest + 1;
    return position;
}

std::int64_t PageSize(const Arguments& arguments) {
    const std::int64_t size = arguments.OptionalInteger("Count").value_or(DEFAULT_PAGE_SIZE);
    if (size < 1 || size > MAX_PAGE_SIZE) {
        throw ApiError::InField("Count", fmt::format("must be from 1 to {}", MAX_PAGE_SIZE));
    }
    return size;
}

// The brackets keep an OR on either side from mixing with the AND. The new values go last because
// their question marks do.
void Narrow(SqlCondition& condition, std::string_view sql, std::initializer_list<SqlValue> values) {
    condition.sql = fmt::format("({}) AND ({})", condition.sql, sql);
    condition.values.insert(condition.values.end(), values);
}

SqlCondition RemainingMatches(const Arguments& arguments, const SortOrder& order) {
    SqlCondition condition = ParseFilter(arguments.OptionalText("Filter", MAX_FILTER_LENGTH));
    // `instr` takes the text literally, so % and _ are no wildcards as they would be in LIKE.
    if (const std::string text = arguments.OptionalText("Search"); !text.empty()) {
        Narrow(condition, "instr(folded_title, ?) > 0", {FoldCase(text)});
    }
    if (const std::string token = arguments.OptionalText("ContinuationToken"); !token.empty()) {
        const Position last = FromToken(token);
        // After an item `m7` rated 4.5, in descending order, this keeps ratings below 4.5, and
        // those of 4.5 with an id after `m7`. Ids ascend in both directions, as in the ORDER BY of
        // the query.
        Narrow(condition, fmt::format("{0} {1} ? OR {0} = ? AND id > ?", order.column, order.descending ? '<' : '>'),
               {last.sortValue, last.sortValue, last.itemId});
    }
    return condition;
}

}  // namespace

SearchPage SearchPage::For(const Call& call) {
    const std::int64_t size = PageSize(call.arguments);
    const SortOrder order = ParseOrder(call.arguments.OptionalText("OrderBy"));
    auto [condition, values] = RemainingMatches(call.arguments, order);
    // One row more than the page holds tells whether another page follows. It is bound last, for
    // the LIMIT.
    values.emplace_back(size + 1);
    Statement row = call.database.Query(fmt::format("SELECT {0}, id FROM items WHERE {1} ORDER BY {0} {2}, id LIMIT ?",
                                                    order.column, condition, order.descending ? "DESC" : "ASC"),
                                        values);
    SearchPage page;
    Position last;
    while (std::ssize(page.itemIds) < size) {
        if (!row.Next()) return page;
        last = {.sortValue = row.Real(0), .itemId = row.Text(1)};
        page.itemIds.push_back(last.itemId);
    }
    // The extra row is not returned; the token names the item before it, so the next page starts
    // with that row.
    if (row.Next()) page.continuationToken = ToToken(last);
    return page;
}

}  // namespace velmora::server
