#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "server/storage/Statement.h"

namespace velmora::server {

/// The SQLite file that holds everything the server knows. Use it only while holding a `Transaction`, or, if it only
/// reads, a lock of its own.
class Database {
public:
    enum class EUse { Changing, Reading };

    /// Opens or creates the file and brings its tables up to date. One that only reads opens the file once that has
    /// been done; each of its statements sees what was last committed, and waits for no change.
    explicit Database(const std::filesystem::path& file, EUse use = EUse::Changing);

    Statement Query(std::string_view sql, const std::vector<SqlValue>& values = {});
    /// The first column of the first row, if there is a row.
    std::optional<std::string> Find(std::string_view sql, const std::vector<SqlValue>& values);
    /// Runs an INSERT, UPDATE or DELETE and tells whether it touched any row.
    bool Change(std::string_view sql, const std::vector<SqlValue>& values);

private:
    friend class Transaction;

    void RunScript(const std::string& sql);
    void Migrate();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::mutex _mutex;
};

/// Gives one thread the database to itself. Its changes are undone unless it commits; once it has, they are on disk.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    void Commit();

private:
    Database& _database;
    std::scoped_lock<std::mutex> _lock;
};

}  // namespace velmora::server
