#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/storage/Statement.h"

// Turns a search's filter and order into SQL over the items table. No text of the request reaches that SQL: fields are
// looked up and values are bound. What the grammar does not allow throws an `ApiError`.
namespace velmora::server {

struct SqlCondition {
    std::string sql;
    std::vector<SqlValue> values;
};

struct SortOrder {
    std::string_view column;
    bool descending;
};

/// An empty filter matches everything. Otherwise:
///
///     expression  = conjunction {" or " conjunction}
///     conjunction = term {" and " term}
///     term        = "(" expression ")" | field (" eq " | " ne ") 'text'
///
/// where two quotes inside a text stand for one.
SqlCondition ParseFilter(std::string_view filter);

/// A field and " asc" or " desc". An empty order is newest first.
SortOrder ParseOrder(std::string_view order);

}  // namespace velmora::server
