/*
 * Wraps one prepared SQLite statement: the constructor compiles the SQL and binds its values,
 * `Next` steps it, and the column readers take from the row it stands on. Result codes pass
 * through `CheckSql`, which turns failures into exceptions.
 */
#include "server/storage/Statement.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace velmora::server {
namespace {

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the values may be temporaries that are gone
    // before the first `Next`.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, Blob value) {
    return sqlite3_bind_blob64(statement, index, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
}

}  // namespace

Statement::Statement(sqlite3* connection, std::string_view sql, std::span<const SqlValue> values)
    : _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled; scripts of several need `sqlite3_exec`, as in
    // `Database::RunScript`.
    CheckSql(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    _statement.reset(statement);

    int index = 0;
    for (const SqlValue& value : values) {
        // SQLite numbers parameters from 1, hence the increment before use. The variant's held
        // type picks the `Bind` overload.
        CheckSql(connection, std::visit([&](const auto& held) { return Bind(statement, ++index, held); }, value));
    }
}

bool Statement::Next() {
    const int result = sqlite3_step(_statement.get());
    CheckSql(sqlite3_db_handle(_statement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string Statement::Text(int column) const {
    // Numbers are converted to text, so `Find` can return a version of 3 as "3". The pointer is
    // fetched before the size because that conversion settles the size; NULL gives a null pointer
    // and size 0, thus an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(_statement.get(), column)};
}

void CheckSql(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("Database error: {}", sqlite3_errmsg(connection)));
}

}  // namespace velmora::server
