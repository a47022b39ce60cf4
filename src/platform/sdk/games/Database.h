#pragma once

#include "platform/base/Error.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;

namespace tq {

/// Another connection kept the file locked for longer than this one would wait.
class DatabaseBusy : public Error {
public:
    using Error::Error;
};

/// A connection to an SQLite file. Every failure throws. Ending it rolls back an open transaction.
class Database {
public:
    struct Blob {
        std::string_view bytes;
    };
    using Argument = std::variant<std::int64_t, std::string_view, Blob>;

    /// One value read both ways, as SQLite converts it; NULL is 0 and empty.
    struct Cell {
        std::int64_t number = 0;
        std::string bytes;
    };
    using Row = std::vector<Cell>;

    Database(const std::filesystem::path& file, std::chrono::milliseconds waitForLocks);

    /// One statement, with the arguments bound to ?1, ?2 and so on.
    std::vector<Row> run(const char* sql, std::initializer_list<Argument> arguments = {});

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    int check(int result) const;

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace tq
