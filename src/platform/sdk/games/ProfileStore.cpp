/*
 * Keeps achievements, scores and saved games as rows of a SQLite file, whose tables the
 * constructor creates. Other installations may change the file between two statements, so the
 * rules sit in SQL conditions or inside a transaction. `open` hands out a saved game with its
 * revision, and `commit` compares that revision with the latest to tell a plain update from a
 * conflict. `settle` later removes one side of such a conflict. Counts and times are clamped when
 * they are read back.
 */
#include "platform/sdk/games/ProfileStore.h"

#include <algorithm>
#include <limits>

namespace tq {
namespace {

// AUTOINCREMENT keeps SQLite from giving out the number of a deleted row again. The comparison in
// `commit` rests on that: a reused revision would make an outdated game look current.
constexpr const char* tables[] = {
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, steps INTEGER NOT NULL, unlocked INTEGER)",

    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT, value INTEGER, reported INTEGER NOT NULL,"
    " PRIMARY KEY (leaderboard, value))",

    // A name has at most one row that is not unmerged.
    "CREATE TABLE IF NOT EXISTS saves (revision INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    " unmerged INTEGER NOT NULL, description TEXT NOT NULL, played INTEGER NOT NULL, data BLOB NOT NULL,"
    " cover BLOB NOT NULL)",
};

const std::filesystem::path& withItsFolder(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// The file may hold anything, and neither a count nor a clock may overflow for it.

int countIn(const Database::Cell& cell) {
    return int(std::clamp<std::int64_t>(cell.number, 0, std::numeric_limits<int>::max()));
}

Moment momentIn(const Database::Cell& cell) {
    // Rounded down to whole seconds, so that the largest moment still fits when it is converted to
    // the clock's own duration.
    constexpr auto latest = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::duration::max());
    return Moment(std::chrono::seconds(std::clamp<std::int64_t>(cell.number, 0, latest.count())));
}

std::int64_t secondsOf(Moment moment) {
    return moment.time_since_epoch().count();
}

// Expects the columns name, revision, description, played and cover in this order, so the SELECTs
// in `latest` and `savedGames` must keep to it.
SavedGame savedGameIn(const Database::Row& row) {
    return {row[0].bytes, row[1].number, {row[2].bytes, std::chrono::seconds(countIn(row[3])), row[4].bytes}};
}

}  // namespace

ProfileStore::ProfileStore(const std::filesystem::path& file, std::chrono::milliseconds waitForLocks)
    : database_(withItsFolder(file), waitForLocks) {
    for (const char* table : tables)
        database_.run(table);
}

void ProfileStore::addSteps(std::string_view achievementId, int steps, int goal, Moment now) {
    // With a goal of 10, a first call with 4 steps stores 4 and no unlock time. A second with 7
    // stores min(11, 10) = 10 and sets the time; both SET expressions see the old steps. From then
    // on the WHERE clause skips the update, which keeps the first unlock time.
    database_.run("INSERT INTO achievements VALUES (?1, min(?2, ?3), CASE WHEN ?2 >= ?3 THEN ?4 END)"
                  " ON CONFLICT (id) DO UPDATE"
                  " SET steps = min(steps + ?2, ?3), unlocked = CASE WHEN steps + ?2 >= ?3 THEN ?4 END"
                  " WHERE unlocked IS NULL",
                  {achievementId, steps, goal, secondsOf(now)});
}

std::vector<AchievementProgress> ProfileStore::achievements() {
    std::vector<AchievementProgress> all;
    for (const auto& row : database_.run("SELECT id, steps, unlocked IS NOT NULL, unlocked FROM achievements"))
        all.push_back({row[0].bytes, countIn(row[1]), row[2].number ? std::optional(momentIn(row[3])) : std::nullopt});
    return all;
}

void ProfileStore::addScore(const Score& score) {
    // Leaderboard and value form the key, so a repeated value is ignored and the time of its first
    // report stays.
    database_.run("INSERT OR IGNORE INTO scores VALUES (?1, ?2, ?3)",
                  {score.leaderboardId, score.value, secondsOf(score.firstReported)});
}

std::vector<Score> ProfileStore::scores() {
    std::vector<Score> all;
    for (const auto& row : database_.run("SELECT leaderboard, value, reported FROM scores ORDER BY value"))
        all.push_back({row[0].bytes, countIn(row[1]), momentIn(row[2])});
    return all;
}

SavedGame ProfileStore::latest(const std::string& name) {
    const auto rows = database_.run(
        "SELECT name, revision, description, played, cover FROM saves WHERE name = ?1 AND NOT unmerged", {name});
    return rows.empty() ? SavedGame{name} : savedGameIn(rows.front());
}

ProfileStore::Opened ProfileStore::open(const std::string& name) {
    // One transaction, so that the game, its data and the conflict come from the same state of the
    // file.
    database_.run("BEGIN");
    Opened opened{latest(name)};
    for (const auto& row : database_.run(
             "SELECT data, revision FROM saves WHERE name = ?1 AND unmerged ORDER BY revision LIMIT 1", {name}))
        opened.conflict = {read(name), row[0].bytes, row[1].number};
    database_.run("COMMIT");
    return opened;
}

void ProfileStore::settle(const Opened& opened, SavedGameConflict::Side keep) {
    const std::int64_t base = opened.game.revision;
    const std::int64_t unmerged = opened.conflict.value().unmergedRevision;
    database_.run("BEGIN IMMEDIATE");
    const bool stillOpen = !database_.run("SELECT 1 FROM saves WHERE revision = ?1 AND unmerged", {unmerged}).empty();
    if (stillOpen && latest(opened.game.name).revision == base) {
        database_.run("DELETE FROM saves WHERE revision = ?1",
                      {keep == SavedGameConflict::Side::Base ? unmerged : base});
        // With base 7 and unmerged 9, keeping the base has deleted 9 and this matches no row;
        // keeping the other side has deleted 7, and 9 becomes the current row.
        database_.run("UPDATE saves SET unmerged = 0 WHERE revision = ?1", {unmerged});
    }
    database_.run("COMMIT");
}

std::string ProfileStore::read(const std::string& name) {
    const auto rows = database_.run("SELECT data FROM saves WHERE name = ?1 AND NOT unmerged", {name});
    return rows.empty() ? "" : rows.front()[0].bytes;
}

void ProfileStore::commit(const SavedGame& game, std::string_view data, const SavedGameDetails& details) {
    // Takes the write lock before reading, so that no other installation can commit between the
    // comparison and the insert.
    database_.run("BEGIN IMMEDIATE");
    // A name without a current row has revision 0, as a game opened under a new name does, so a
    // first commit is not stale and its DELETE finds nothing.
    const bool stale = latest(game.name).revision != game.revision;
    if (!stale)
        database_.run("DELETE FROM saves WHERE revision = ?1", {game.revision});
    database_.run("INSERT INTO saves VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?6)",
                  {game.name, std::int64_t{stale}, details.description, details.playedTime.count(),
                   Database::Blob{data}, Database::Blob{details.coverPng}});
    database_.run("COMMIT");
}

void ProfileStore::remove(const std::string& name) {
    database_.run("DELETE FROM saves WHERE name = ?1", {name});
}

std::vector<SavedGame> ProfileStore::savedGames() {
    std::vector<SavedGame> all;
    for (const auto& row : database_.run(
             "SELECT name, revision, description, played, cover FROM saves WHERE NOT unmerged ORDER BY revision DESC"))
        all.push_back(savedGameIn(row));
    return all;
}

}  // namespace tq
