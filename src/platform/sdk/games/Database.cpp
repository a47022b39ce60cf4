/*
 * Runs SQL over one SQLite connection and copies the results out, so that callers never hold
 * SQLite's own pointers. `run` prepares, binds and steps a statement, passing the result codes
 * through `check`, which turns failures into exceptions. Owning pointers release the statement and
 * the connection when one is thrown.
 */
#include "platform/sdk/games/Database.h"

#include <sqlite3.h>

namespace tq {
namespace {

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// A null pointer would be bound as NULL.
const char* startOf(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(std::string_view text) const {
        // SQLITE_STATIC means that SQLite makes no copy. The caller's bytes must last until the
        // statement is finalized, which happens before `run` returns.
        return sqlite3_bind_text64(statement, index, startOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Database::Blob blob) const {
        return sqlite3_bind_blob64(statement, index, startOf(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
};

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Database::Cell& cell = row.emplace_back();
        cell.number = sqlite3_column_int64(statement, column);
        // The bytes are asked for before their count, as this call may turn a number into text and
        // so set its length. A null pointer comes from NULL or an empty blob, and leaves the cell
        // empty.
        if (const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column)))
            cell.bytes.assign(bytes, std::size_t(sqlite3_column_bytes(statement, column)));
    }
    return row;
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const {
    // `run` finalizes its statements, so none is left to keep the connection from closing.
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds waitForLocks) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, because a failed open can still hand back a connection, which must
    // be closed and holds the error message.
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, int(waitForLocks.count()));
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, Finalize> statement(prepared);

    // Raised before each use, since SQLite counts parameters from 1.
    int index = 0;
    for (const Argument& argument : arguments)
        check(std::visit(Binder{prepared, ++index}, argument));
    std::vector<Row> rows;
    while (check(sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(readRow(prepared));
    return rows;
}

int Database::check(int result) const {
    // Kept apart from other failures because a lock may pass: `GameServices` answers it with
    // `TimeoutError` and tries some requests again.
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        throw DatabaseBusy(sqlite3_errmsg(connection_.get()));
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw Error(sqlite3_errmsg(connection_.get()));
    return result;
}

}  // namespace tq
