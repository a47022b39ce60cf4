#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The player's files. For listing, moving and deleting there is `std::filesystem`.
namespace tq::files {

/// The folder that holds everything the game stores. Until it is set, a run has a temporary one, removed at its end.
std::filesystem::path gameFolder();
void setGameFolder(const std::filesystem::path& folder);

/// Whether this process has the game's folder to itself, as it keeps until it ends, even by a crash. False while
/// another process has it; each call tries again. A folder where no lock can be made counts as this process's own.
bool claimGameFolder();

/// Whether a copy of the game has claimed `folder`, as seen from outside: it creates nothing and claims nothing, and a
/// folder that this process has claimed counts as taken as well.
bool isTakenAsGameFolder(const std::filesystem::path& folder);

/// "files" inside the game's folder, without a trailing separator. It is created if that is possible.
std::filesystem::path dataFolder();

/// "$XDG_DATA_HOME/TidalQuell".
std::filesystem::path defaultGameFolder();

// These two are safe from any thread, and throw an error that names the file and the system's reason.

std::string read(const std::filesystem::path& file);

/// Refuses, as if it could not be read, anything but a regular file of at most `maxBytes`: a pipe that nobody writes
/// would wait for ever, and a device or a huge file would fill the memory.
std::string readRegular(const std::filesystem::path& file, std::size_t maxBytes);

/// Waiting also guards against a power cut, but can take several frames.
enum class WaitForDisk { No, Yes };

/// Creates or replaces the file atomically: after a kill or on a full disk, the old one is still whole.
void write(const std::filesystem::path& file, std::string_view bytes, WaitForDisk wait = WaitForDisk::Yes);

/// Creates the file atomically, as `write` does, but never replaces one: false when the name is taken, even by a file
/// that another process has made since it was checked.
bool create(const std::filesystem::path& file, std::string_view bytes, WaitForDisk wait = WaitForDisk::Yes);

/// A file written beside where it goes, not yet in place: `create` in two steps, so that many new files can share one
/// wait for the disk (`waitForDisk`) between them. Removed when it ends unless it was placed.
class Draft {
public:
    /// Throws like `write`.
    Draft(const std::filesystem::path& file, std::string_view bytes, WaitForDisk wait);
    Draft(Draft&& other) noexcept;
    Draft& operator=(Draft&&) = delete;
    ~Draft();

    /// Puts it at `file` unless that is taken, even by a file that another process has made meanwhile; false then.
    /// Throws like `write` for any other failure.
    bool placeAt(const std::filesystem::path& file);

private:
    std::filesystem::path path_;
};

/// Returns once all that has been written to the file system of `folder` is on its disk.
void waitForDisk(const std::filesystem::path& folder);

/// Renames the file unless `to` is taken; false then. Throws for any other failure.
bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes what a `write` that was killed before its end has left in the folder and, with `withSubfolders`, below it.
/// The drafts of a run that is still going stay.
void removeAbandonedDrafts(const std::filesystem::path& folder, bool withSubfolders);

/// Since 1970. Where the file system keeps no time of making, that of the last change. A copy is a new file, and
/// mostly keeps only the time of the last change. Throws like `read`.
struct FileTimes {
    std::chrono::nanoseconds created, changed;
};
FileTimes timesOf(const std::filesystem::path& file);

/// A new, empty folder, removed with its contents when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tq::files
