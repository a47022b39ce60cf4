/*
 * Maps slot ids, clock times and names of imported levels to paths in the level folder, and turns
 * file names back into what a player reads. A slot in the tool canvas's table keeps the path
 * stored there, and one that is missing gets a time-stamped name made unique. `shownNameOf`
 * recognises such names by their exact shape, so the format and the pattern must change together.
 * Imported names are checked in `fileNamed` before `freeFileNamed` looks for a path that is not
 * taken.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/util/FileNameUtility.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/text/Culture.h"

#include <regex>

namespace tq {
namespace {

/// File systems take names of 255 bytes; the rest is room for the endings of unique and temporary files.
constexpr std::size_t maxLevelNameBytes = 230;

}  // namespace

std::filesystem::path ProceduralLevelSerializer::getPath(std::string_view fileName) {
    return fmt::format("{}/{}", files::dataFolder().string(), fileName);
}

std::filesystem::path ProceduralLevelSerializer::GetFileNameFromId(int levelId) {
    const auto& slots = game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict;
    if (const auto slot = slots.find(levelId); slot != slots.end())
        return slot->second;
    return FileNameUtility::MakeUnique(getPath(GetLevelNameFromDateTime(host().localTime(), "")));
}

std::string ProceduralLevelSerializer::GetLevelNameFromDateTime(const LocalTime& dateTime,
                                                                std::string_view additionalEnding) {
    // Leading zeros keep each part at a fixed width, which is how the pattern in `shownNameOf` can
    // split the digits again: 9:05:03 on 1 June 2024 gives Level20240601090503.lvl. The ending
    // goes before the extension, so "-2" there reads as a unique number.
    return fmt::format("Level{:04}{:02}{:02}{:02}{:02}{:02}{}.lvl", dateTime.year, dateTime.month, dateTime.day,
                       dateTime.hour, dateTime.minute, dateTime.second, additionalEnding);
}

std::string ProceduralLevelSerializer::shownNameOf(std::string_view fileName) {
    // As `GetLevelNameFromDateTime` and `FileNameUtility::MakeUnique` write them: Level20240601120011-2.lvl.
    static const std::regex stamped(R"(^(.*)Level(\d{4})(\d{2})(\d{2})(\d{2})(\d{2})(\d{2})(?:-(\d+))?\.lvl$)");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(fileName.begin(), fileName.end(), parts, stamped))
        return std::string(fileName);
    // Parts 2 to 7 have two or four digits, so `stoi` can neither fail nor overflow. Part 8 may
    // have any length and stays text.
    const auto number = [&](std::size_t part) { return std::stoi(parts[part].str()); };
    const std::string when = culture::dateAndTime(number(2), number(3), number(4), number(5), number(6), number(7));
    const std::string name = fmt::format("{}{} {}", parts[1].str(), L::levelStr, when);
    return parts[8].matched ? L::parenthesized(name, parts[8].str()) : name;
}

std::string ProceduralLevelSerializer::GetLevelName(int id) {
    return fmt::format("TestLevel{}.lvl", id);
}

std::string ProceduralLevelSerializer::levelNameOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // Cuts the last ending alone: "a.b.lvl" gives "a.b". Without a dot `rfind` gives `npos`, and
    // the name stays whole.
    return name.substr(0, name.rfind('.'));
}

bool ProceduralLevelSerializer::IsValidFilename(std::string_view testName) {
    return FileNameUtility::CheckIfFileNameIsValid(testName);
}

std::optional<std::filesystem::path> ProceduralLevelSerializer::fileNamed(std::string_view levelName) {
    // The limit counts bytes, not characters, so a name with accents reaches it sooner.
    if (levelName.empty() || levelName.size() > maxLevelNameBytes || !IsValidFilename(levelName))
        return std::nullopt;
    return getPath(fmt::format("{}.lvl", levelName));
}

std::optional<std::filesystem::path> ProceduralLevelSerializer::freeFileNamed(std::string_view levelName) {
    const std::optional file = fileNamed(levelName);
    return file ? std::optional(FileNameUtility::MakeUnique(*file)) : std::nullopt;
}

}  // namespace tq
