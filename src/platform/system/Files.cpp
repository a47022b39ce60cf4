#include "platform/system/Files.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <utility>

namespace tq::files {
namespace {

namespace fs = std::filesystem;

std::string lastError() {
    return std::generic_category().message(errno);
}

/// Negative when the file could not be opened.
struct Descriptor {
    int number;

    // Not copyable, because two owners would close the same number twice, and by then it might
    // belong to another file.
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }
};

// `temporary` is filled only when the folder is asked for before one was set. Members end in
// reverse order, so the lock is closed before a temporary folder is removed.
struct GameFolder : Service {
    fs::path path;
    std::optional<TemporaryFolder> temporary;
    std::optional<Descriptor> lock;  ///< The system lets it go with the process, however that ends.
};

/// Beside the player's files; it holds nothing.
constexpr std::string_view lockName = "in-use";

// The system may take only part of the bytes, so the loop goes on with the rest; a call
// interrupted by a signal is repeated.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(std::size_t(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

constexpr std::string_view draftPrefix = ".draft-";

/// Beside the file, since a rename is atomic only within one file system.
fs::path draftPath(const fs::path& file) {
    // Counts within the process, and the process id separates processes: ".draft-4711-0", then
    // ".draft-4711-1". Atomic, since several threads may write at once.
    static std::atomic<unsigned> count;
    return file.parent_path() / fmt::format("{}{}-{}", draftPrefix, ::getpid(), count++);
}

/// The process that wrote the draft of this name, or none when it is no draft.
std::optional<pid_t> writerOfDraft(std::string_view name) {
    if (!name.starts_with(draftPrefix))
        return std::nullopt;
    name.remove_prefix(draftPrefix.size());
    pid_t writer = 0;
    unsigned number = 0;
    const char* const end = name.data() + name.size();
    const auto [dash, pidError] = std::from_chars(name.data(), end, writer);
    // ".draft-4711-3" passes with writer 4711, while ".draft-4711" ends without a dash. Zero and
    // negative numbers are refused because `kill` takes them for groups of processes.
    if (pidError != std::errc() || dash == end || *dash != '-' || writer <= 0)
        return std::nullopt;
    const auto [last, numberError] = std::from_chars(dash + 1, end, number);
    return numberError == std::errc() && last == end ? std::optional(writer) : std::nullopt;
}

bool isRunning(pid_t process) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means that it does,
    // but belongs to another user.
    return ::kill(process, 0) == 0 || errno == EPERM;
}

void removeIfAbandoned(const fs::directory_entry& entry) {
    const std::optional<pid_t> writer = writerOfDraft(entry.path().filename().string());
    std::error_code unknown;
    // If the id has passed to an unrelated process, the draft merely stays until a later call.
    if (writer && !isRunning(*writer) && entry.is_regular_file(unknown) && fs::remove(entry.path(), unknown))
        logInfo("Removed the abandoned {}", entry.path().string());
}

template <class Iterator>
void removeAbandonedIn(const fs::path& folder) {
    std::error_code unreadable;
    for (Iterator entry(folder, fs::directory_options::skip_permission_denied, unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable))
        removeIfAbandoned(*entry);
}

}  // namespace

fs::path gameFolder() {
    auto& folder = service<GameFolder>();
    if (folder.path.empty())
        folder.path = folder.temporary.emplace().path();
    return folder.path;
}

void setGameFolder(const fs::path& folder) {
    auto& gameFolder = service<GameFolder>();
    // Made absolute, so that a later change of the working directory does not move it. The lock
    // belonged to the previous folder, so the new one has to be claimed again.
    gameFolder.path = fs::absolute(folder);
    gameFolder.lock.reset();
}

bool claimGameFolder() {
    auto& folder = service<GameFolder>();
    if (folder.lock)
        return true;
    std::error_code reportedByTheFirstWrite;
    fs::create_directories(gameFolder(), reportedByTheFirstWrite);
    Descriptor lock(::open((gameFolder() / lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (lock.number < 0 || ::flock(lock.number, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK shows another holder. Other failures, such as a folder that cannot be
        // written, end in a warning and count as claimed.
        if (lock.number >= 0 && errno == EWOULDBLOCK)
            return false;
        logWarning("The game's folder cannot be locked: {}", lastError());
    }
    // Leaves -1 behind, so that the local object does not close the descriptor and drop the lock
    // with it. After a failed open, -1 is stored as well, and later calls return true at once.
    folder.lock.emplace(std::exchange(lock.number, -1));
    return true;
}

bool isTakenAsGameFolder(const fs::path& folder) {
    const Descriptor lock(::open((folder / lockName).c_str(), O_RDONLY | O_CLOEXEC));
    // A shared lock is refused while a claim holds the exclusive one, but two processes that only
    // look do not disturb each other. A missing lock file means not taken.
    return lock.number >= 0 && ::flock(lock.number, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

fs::path dataFolder() {
    fs::path folder = gameFolder() / "files";
    std::error_code reportedByTheFirstWrite;
    fs::create_directories(folder, reportedByTheFirstWrite);
    return folder;
}

fs::path defaultGameFolder() {
    // A relative XDG_DATA_HOME is passed over like an unset one, and HOME is tried next.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "TidalQuell";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/TidalQuell";
    fail("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

/// Up to the end, or to one byte beyond `maxBytes`. False, with `errno` set, when reading failed.
bool readAll(const Descriptor& source, std::string& bytes, std::size_t maxBytes) {
    std::array<char, 16384> block;
    // The limit is checked between reads, so `bytes` can pass it by up to a block. Callers compare
    // the size afterwards: exactly `maxBytes` is still accepted, anything more is too large.
    while (source.number >= 0 && bytes.size() <= maxBytes) {
        const ssize_t count = ::read(source.number, block.data(), block.size());
        if (count == 0)
            return true;
        if (count > 0)
            bytes.append(block.data(), std::size_t(count));
        else if (errno != EINTR)
            return false;
    }
    return source.number >= 0;
}

std::string read(const fs::path& file) {
    const Descriptor source{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    std::string bytes;
    if (!readAll(source, bytes, std::string().max_size()))
        fail("cannot read {}: {}", file.string(), lastError());
    return bytes;
}

std::string readRegular(const fs::path& file, std::size_t maxBytes) {
    // Without waiting for a writer, if it is a pipe.
    const Descriptor source{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat status {};
    // Asks the open descriptor rather than the path, so the file checked is the one that is read,
    // even if the name is replaced meanwhile.
    if (source.number < 0 || ::fstat(source.number, &status) != 0)
        fail("cannot read {}: {}", file.string(), lastError());
    if (!S_ISREG(status.st_mode))
        fail("cannot read {}: it is not a regular file", file.string());
    std::string bytes;
    if (std::size_t(status.st_size) <= maxBytes && !readAll(source, bytes, maxBytes))
        fail("cannot read {}: {}", file.string(), lastError());
    // Checked again after reading, because a file can grow meanwhile or report a size smaller than
    // what it delivers.
    if (std::size_t(status.st_size) > maxBytes || bytes.size() > maxBytes)
        fail("cannot read {}: it is larger than {} bytes", file.string(), maxBytes);
    return bytes;
}

namespace {

/// False, with `errno` set, when the draft could not be written whole.
bool writeDraft(const fs::path& draft, std::string_view bytes, WaitForDisk wait) {
    const Descriptor target{::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    // The contents reach the disk before the caller renames the draft; otherwise a power cut could
    // leave the final name on an incomplete file.
    return target.number >= 0 && writeAll(target, bytes) &&
           (wait == WaitForDisk::No || ::fdatasync(target.number) == 0);
}

/// False, with `errno` set, when it failed; EEXIST when `to` is taken.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean that the file system or the kernel lacks the flag; any other error is the
    // answer itself, EEXIST among them.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that does not know the flag: a hard link is just as exclusive, but a few have none of those either.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    return false;
}

[[noreturn]] void failToWrite(const fs::path& file, const fs::path& draft) {
    // Taken before the unlink, which may overwrite `errno`.
    const std::string reason = lastError();
    ::unlink(draft.c_str());
    fail("cannot write {}: {}", file.string(), reason);
}

}  // namespace

void write(const fs::path& file, std::string_view bytes, WaitForDisk wait) {
    const fs::path draft = draftPath(file);
    if (!writeDraft(draft, bytes, wait) || ::rename(draft.c_str(), file.c_str()) != 0)
        failToWrite(file, draft);
}

bool create(const fs::path& file, std::string_view bytes, WaitForDisk wait) {
    // The temporary Draft ends with this statement and removes its file if the name was taken.
    return Draft(file, bytes, wait).placeAt(file);
}

Draft::Draft(const fs::path& file, std::string_view bytes, WaitForDisk wait) : path_(draftPath(file)) {
    // A constructor that throws gets no destructor call, so `failToWrite` removes the draft here.
    if (!writeDraft(path_, bytes, wait))
        failToWrite(file, std::exchange(path_, {}));
}

// The source must end up empty, or its destructor would delete the file that now belongs to this
// object.
Draft::Draft(Draft&& other) noexcept : path_(std::exchange(other.path_, {})) {}

Draft::~Draft() {
    if (!path_.empty())
        ::unlink(path_.c_str());
}

bool Draft::placeAt(const fs::path& file) {
    if (renameWithoutReplacing(path_, file)) {
        path_.clear();
        return true;
    }
    if (errno != EEXIST)
        fail("cannot write {}: {}", file.string(), lastError());
    // The draft is kept, so the caller may try another name on the same file system.
    return false;
}

void waitForDisk(const fs::path& folder) {
    // One call covers many drafts written with `WaitForDisk::No`; for the protection of `write`,
    // it belongs before they are placed.
    const Descriptor opened{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (opened.number < 0 || ::syncfs(opened.number) != 0)
        fail("cannot write to {}: {}", folder.string(), lastError());
}

bool moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameWithoutReplacing(from, to))
        return true;
    if (errno != EEXIST)
        fail("cannot move {} to {}: {}", from.string(), to.string(), lastError());
    return false;
}

void removeAbandonedDrafts(const fs::path& folder, bool withSubfolders) {
    if (withSubfolders)
        removeAbandonedIn<fs::recursive_directory_iterator>(folder);
    else
        removeAbandonedIn<fs::directory_iterator>(folder);
}

FileTimes timesOf(const fs::path& file) {
    struct statx status {};
    if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0)
        fail("cannot read {}: {}", file.string(), lastError());
    const auto since1970 = [](const statx_timestamp& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const std::chrono::nanoseconds changed = since1970(status.stx_mtime);
    // The mask tells whether the file system supplied a time of making; without it, that field
    // holds no usable value.
    return {(status.stx_mask & STATX_BTIME) != 0 ? since1970(status.stx_btime) : changed, changed};
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "tidalquell-XXXXXX";
    // Replaces the six X's in `name` itself, so afterwards it holds the real path.
    if (!::mkdtemp(name.data()))
        fail("cannot create {}: {}", name, lastError());
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, `remove_all` reports a failed removal without throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace tq::files
