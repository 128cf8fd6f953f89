/*
 * Translates a filter by recursive descent and an order by table lookup. The parser takes words
 * off the front of `_rest` and appends their SQL as it goes, so the SQL keeps the order of the
 * filter and the values that of their question marks. Column names come from the tables below, and
 * quoted texts only ever become bound values.
 */
#include "server/catalogue/SearchGrammar.h"

#include <fmt/format.h>

#include "server/accounts/Players.h"
#include "server/api/ApiError.h"

namespace velmora::server {
namespace {

// Both stay well inside what SQLite's own parser accepts.
constexpr int MAX_NESTING = 16;
// Each comparison binds one value, so this also limits the values that a filter adds to the
// statement.
constexpr std::size_t MAX_COMPARISONS = 200;

struct Field {
    std::string_view name;
    std::string_view column;
};

constexpr std::string_view CREATOR_COLUMN = "creator";

// Names are tried in this order and match as prefixes, so a name that begins another one would
// have to stand after it.
constexpr Field FILTER_FIELDS[] = {
    {"Id", "id"},
    {"creatorId", CREATOR_COLUMN},
    {"DisplayProperties/CreatorName", "creator_name"},
    {"DisplayProperties/Platform", "platform"},
};

constexpr Field ORDER_FIELDS[] = {
    {"creationDate", "created_ms"},
    {"rating/totalCount", "rating_count"},
    {"rating/Count5star", "five_star_count"},
    {"rating/average", "rating_average"},
};

/// Reads a filter from left to right and writes the same expression as SQL, where AND also binds tighter than OR.
class FilterParser {
public:
    explicit FilterParser(std::string_view filter) : _rest(filter) {}

    // Moves the condition out, so a parser serves for one filter only.
    SqlCondition Parse() && {
        ReadExpression(0);
        if (!_rest.empty()) Fail("has text after its end");
        return std::move(_condition);
    }

private:
    // Both operators share one loop, since SQL does the grouping: `a or b and c` is written in the
    // same order and read as a OR (b AND c).
    void ReadExpression(int nesting) {
        do {
            ReadTerm(nesting);
        } while (Translate(" and ", " AND ") || Translate(" or ", " OR "));
    }

    void ReadTerm(int nesting) {
        if (!Translate("(", "(")) return ReadComparison();
        // The outermost level is 0, so 16 open brackets pass and the 17th fails. This bounds the
        // recursion.
        if (nesting == MAX_NESTING) Fail("is nested too deeply");
        ReadExpression(nesting + 1);
        if (!Translate(")", ")")) Fail("lacks a closing bracket");
    }

    void ReadComparison() {
        if (_condition.values.size() == MAX_COMPARISONS) Fail("has too many comparisons");
        const std::string_view column = ReadField();
        if (!Translate(" eq ", " = ?") && !Translate(" ne ", " != ?")) Fail("compares with neither eq nor ne");
        const std::string text = ReadQuotedText();
        // The creator column is compared with the bare id, the others with the text as given.
        _condition.values.emplace_back(column == CREATOR_COLUMN ? EntityIdIn(text) : text);
    }

    std::string_view ReadField() {
        for (const Field& field : FILTER_FIELDS) {
            if (Translate(field.name, field.column)) return field.column;
        }
        Fail("names an unknown field");
    }

    std::string ReadQuotedText() {
        if (!Skip("'")) Fail("lacks a quoted text");
        std::string text;
        // Each round reads up to the next quote. For 'it''s' the first round adds `it`, sees a
        // second quote and adds one; the next adds `s`, finds no further quote and returns `it's`.
        while (true) {
            const std::size_t quote = _rest.find('\'');
            if (quote == std::string_view::npos) Fail("lacks a closing quote");
            text += _rest.substr(0, quote);
            _rest.remove_prefix(quote + 1);
            if (!Skip("'")) return text;
            text += '\'';
        }
    }

    static std::string EntityIdIn(const std::string& creator) {
        const std::string prefix = fmt::format("{}!", PLAYER_ENTITY_TYPE);
        if (!creator.starts_with(prefix)) Fail("names a creator that is not a player");
        return creator.substr(prefix.size());
    }

    // A word that does not match leaves both the filter and the SQL as they were, so callers can
    // try one alternative after another.
    bool Translate(std::string_view word, std::string_view sql) {
        if (!Skip(word)) return false;
        _condition.sql += sql;
        return true;
    }

    bool Skip(std::string_view word) {
        if (!_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    [[noreturn]] static void Fail(const std::string& problem) { throw ApiError::InField("Filter", problem); }

    std::string_view _rest;
    SqlCondition _condition;
};

}  // namespace

SqlCondition ParseFilter(std::string_view filter) {
    // A real condition rather than an empty text, so that callers can put it after WHERE and join
    // more to it.
    if (filter.empty()) return {.sql = "TRUE"};
    return FilterParser(filter).Parse();
}

SortOrder ParseOrder(std::string_view order) {
    if (order.empty()) return ParseOrder("creationDate desc");
    for (const Field& field : ORDER_FIELDS) {
        // The whole text must match, with one space and in this case. The column points into the
        // constant table, so it outlives the request.
        if (order == fmt::format("{} asc", field.name)) return {.column = field.column, .descending = false};
        if (order == fmt::format("{} desc", field.name)) return {.column = field.column, .descending = true};
    }
    throw ApiError::InField("OrderBy", "is not a known field followed by asc or desc");
}

}  // namespace velmora::server
