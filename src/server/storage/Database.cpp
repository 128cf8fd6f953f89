#include "server/storage/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/storage/Schema.h"

namespace velmora::server {
namespace {

// Two games started side by side each run a server on the same folder.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 10'000;
/// A reader waits only while the log of changes is set up anew, which takes no time.
constexpr int READER_BUSY_TIMEOUT_MILLISECONDS = 100;

}  // namespace

Database::Database(const std::filesystem::path& file, EUse use) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = use == EUse::Reading ? sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr)
                                            : sqlite3_open(file.c_str(), &connection);
    // Owned before the check, since SQLite usually hands out a connection even when opening fails:
    // it still has to be closed, and `CheckSql` reads the error from it.
    _connection.reset(connection);
    CheckSql(connection, opened);
    if (use == EUse::Reading) {
        CheckSql(connection, sqlite3_busy_timeout(connection, READER_BUSY_TIMEOUT_MILLISECONDS));
        return;
    }
    CheckSql(connection, sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLISECONDS));
    // `foreign_keys` counts for this connection alone and cannot be switched inside a transaction,
    // so it is set ahead of `Migrate`.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    Migrate();
}

Statement Database::Query(std::string_view sql, const std::vector<SqlValue>& values) {
    return {_connection.get(), sql, values};
}

std::optional<std::string> Database::Find(std::string_view sql, const std::vector<SqlValue>& values) {
    Statement row = Query(sql, values);
    if (!row.Next()) return std::nullopt;
    return row.Text(0);
}

bool Database::Change(std::string_view sql, const std::vector<SqlValue>& values) {
    // One step runs a statement without result rows to its end, and a failure throws before the
    // count is read.
    Query(sql, values).Next();
    return sqlite3_changes(_connection.get()) > 0;
}

void Database::RunScript(const std::string& sql) {
    CheckSql(_connection.get(), sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::Migrate() {
    // Taken before the version is read, so that two servers starting together cannot both apply
    // the same steps.
    Transaction transaction(*this);
    const std::size_t version = std::stoul(Find("PRAGMA user_version", {}).value());
    const auto steps = SchemaSteps();
    if (version > steps.size()) throw std::runtime_error("The database was written by a newer version of the server");

    // At version 1 with three steps, the second and third run and the version becomes 3. Steps and
    // version are committed together, so a failure leaves neither.
    for (const char* step : steps.subspan(version)) RunScript(step);
    RunScript(fmt::format("PRAGMA user_version = {}", steps.size()));
    transaction.Commit();
}

Transaction::Transaction(Database& database) : _database(database), _lock(database._mutex) {
    _database.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is back on after a successful COMMIT, so this undoes only what is still open. The
    // mutex is released after this body, with the rollback done.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _database.RunScript("COMMIT");
}

}  // namespace velmora::server
