#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::server {

/// Bytes that are not text.
struct Blob {
    std::string_view bytes;
};

using SqlValue = std::variant<std::int64_t, double, std::string, Blob>;

/// One SQL statement with its values bound, and the row that it has reached. Failures throw `std::runtime_error`.
class Statement {
public:
    Statement(sqlite3* connection, std::string_view sql, std::span<const SqlValue> values);

    /// Runs on to the next row; false when there is none.
    bool Next();

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    /// Text or bytes; empty for NULL.
    std::string Text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// Throws the connection's last error unless `result` reports success.
void CheckSql(sqlite3* connection, int result);

}  // namespace velmora::server
