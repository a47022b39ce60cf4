/*
 * Keeps one game running for the whole process and wraps the checks around it. An input goes
 * through feed, which starts the game if need be, lists the files outside the data folder, runs
 * the input, then compares the listing and the count of escaped errors with those from before. A
 * target that gets a level open hands it to checkAccepted, which sends it through a file and the
 * clipboard and compares its text each time. As the game is shared, a target that writes level
 * files calls clearLevelFiles at its end, or they would carry over to the next input.
 */
#include "fuzz/FuzzGame.h"

#include "core/GameController.h"
#include "editor/objects/LevelEditorObject.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/SaveLoadLevelXml.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelMapData.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace tq::fuzz {
namespace {

namespace fs = std::filesystem;
using Mode = ProceduralLevelSerializer::Mode;

/// The game's folder is "game" inside it, so that a path that climbs out of that folder stays in one we watch.
const files::TemporaryFolder& sandbox() {
    static const files::TemporaryFolder folder;
    return folder;
}

/// What the game writes beside its data folder, and the temporary files that replace them.
bool isGameFile(const fs::path& file) {
    const std::string name = file.filename().string();
    for (const std::string_view own : {"filess.ser", "filessb.ser", "log.txt", "log-previous.txt", "analytics.jsonl",
                                       "analytics.old.jsonl", "windowed", "warmed-up", "in-use"})
        if (name == own)
            return true;
    // Matched by their start because the names carry a tail: SQLite, for one, can keep a journal
    // beside its database, as in "game-services.sqlite-journal".
    return name.starts_with("game-services.sqlite") || name.starts_with(".draft-");
}

/// Every file and folder that an input must leave alone, with its size and time of change.
using Listing = std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>>;

// Three places are listed: the sandbox in full depth but for the game's folder, the direct
// children of that folder, and the direct children of the current directory. A folder gets size 0,
// so only its time of change can tell that something was added to it or removed from it.
Listing outsideFiles() {
    Listing listing;
    std::error_code error;
    const fs::path game = sandbox().path() / "game";
    const auto note = [&](const fs::directory_entry& entry) {
        const bool isFile = entry.is_regular_file(error);
        listing[entry.path()] = {isFile ? entry.file_size(error) : 0, entry.last_write_time(error)};
    };
    for (auto entry = fs::recursive_directory_iterator(sandbox().path(), error); entry != fs::end(entry);
         entry.increment(error)) {
        if (entry->path() == game) {
            // Without this the walk would go down into the data folder, where an input is free to
            // write. The loop after this one lists the game's folder with its exceptions.
            entry.disable_recursion_pending();
            continue;
        }
        note(*entry);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(game, error))
        if (entry.path() != files::dataFolder() && !isGameFile(entry.path()))
            note(entry);
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path(), error))
        note(entry);
    return listing;
}

// Empty when nothing differs. A file "a" that is new or has another size or time gives " a", and
// one that is gone gives " -a".
std::string changesBetween(const Listing& before, const Listing& after) {
    std::string changes;
    for (const auto& [file, state] : after)
        if (const auto was = before.find(file); was == before.end() || was->second != state)
            changes += fmt::format(" {}", file.string());
    for (const auto& [file, state] : before)
        if (!after.contains(file))
            changes += fmt::format(" -{}", file.string());
    return changes;
}

/// The last error that escaped a hook of the game, for the report.
std::string& escapedError() {
    static std::string line;
    return line;
}

ProceduralLevelSerializer& serializer() {
    return *game().proceduralLevelSerializer;
}

bool paste(std::string text, ScreenType screen) {
    host().setClipboard(std::move(text));
    return openEditorLevel(screen, EditorLevelMode::ImportLevelFromTextInCLipboard);
}

}  // namespace

Driver& driver() {
    // Never ended: the game's own ending at exit would only slow the fuzzer down.
    static Driver* const running = [] {
        // Listens before the Driver is built, so an error that escapes while the game starts is
        // kept too. Being static, it goes on listening after this lambda has returned.
        static const LogListener escapes([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Escaped)
                escapedError() = line;
        });
        DriverOptions options;
        options.dataDir = sandbox().path() / "game";
        return new Driver(options);
    }();
    return *running;
}

void report(std::string_view fault) {
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "==fuzz== %.*s\n", int(fault.size()), fault.data());
    std::abort();
}

// The shift binds tighter than the XOR, so the salt changes only the upper half of the seed, and
// salt 0 leaves the seed as it is. `count` must not be 0, since the remainder would be undefined.
// With a count of 10, bits of 23 give 3.
unsigned Input::pick(unsigned count, unsigned salt) const {
    // The generator mixes the bits of the hash, whose lowest bit alone would be the parity of the bytes.
    return unsigned(Random(seedFromText(bytes) ^ std::int64_t(salt) << 32).nextBits() % count);
}

void feed(const std::function<void()>& input) {
    // Fetched before anything is measured: the first call starts the game, and what it writes or
    // logs while starting must not be blamed on the input.
    Driver& running = driver();
    const int escapedBefore = running.escapedCount();
    const Listing before = outsideFiles();
    input();
    check(running.escapedCount() == escapedBefore, "an error escaped: {}", escapedError());
    const std::string changes = changesBetween(before, outsideFiles());
    check(changes.empty(), "files changed outside the data folder:{}", changes);
}

std::string openLevelText() {
    VoxelMapData level;
    // The level's data comes out of the map through the argument, which starts out empty and is
    // what gets written on the next line.
    editorMap().SetVoxelMapData(level);
    return SaveLoadLevelXml::SaveLevelToString(level, ProceduralLevelSerializer::XmlLevelSerializationVersion, "");
}

bool openFromSlot(const fs::path& file, ScreenType screen) {
    return openEditorLevel(screen, EditorLevelMode::LoadLevel, addSlotFor(file));
}

void checkAccepted(ScreenType screen, const Input& input) {
    discard(game().blockyTimer);
    Time::setScale(1);
    // One pick in ten runs 150 frames, the others 4, which keeps most inputs quick.
    driver().runFrames(input.pick(10, 1) == 0 ? 150 : 4);

    // Taken after the frames, so what they change in the level does not count as a difference;
    // both comparisons below are against this text.
    const std::string shown = openLevelText();
    check(serializer().Save(Mode::File), "an accepted level cannot be saved");
    check(openEditorLevel(screen, EditorLevelMode::LoadLevel, game().generatorEditorLastLevelId),
          "a saved level does not open from its file");
    check(openLevelText() == shown, "a saved level reads back changed");

    check(serializer().Save(Mode::Text), "an accepted level cannot be exported");
    // The export has just put its text on the clipboard, and paste sets that same text again
    // before opening it.
    check(paste(host().clipboard(), screen), "an exported level is refused when pasted");
    check(openLevelText() == shown, "an exported level reads back changed");
}

void clearLevelFiles() {
    // Empties the slot table together with the folder, so that no slot is left pointing at a
    // removed file. Everything in the data folder goes, subfolders included.
    game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict.clear();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(files::dataFolder(), error))
        fs::remove_all(entry.path(), error);
}

}  // namespace tq::fuzz
