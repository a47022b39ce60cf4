/*
 * Converts the settings record to an encoded XML string and back. One list of fields drives both
 * directions, and reading skips optional elements that the file lacks. The stored version is
 * checked before any field is read, so a string from a newer version yields no record instead of a
 * partly understood one. Exceptions end at the three public functions, which turn them into an
 * empty result or false.
 */
#include "core/GameController.h"
#include "core/Global.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "levelfiles/util/ParseStringUtility.h"
#include "levelfiles/util/XElementExtension.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/text/Unicode.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace tq {
namespace {

using ParseStringUtility::FromString;
using ParseStringUtility::trimmed;

// A missing required element fails the whole read; a missing optional one leaves the record's
// initial value.
enum class Need { Optional, Required };

/// Every stored field, in the order of the file.
template <class Record, class Visit>
void forEachElement(Record& record, Visit visit) {
// The member's name doubles as the element's name. Renaming a member cuts it off from stored
// files: an optional one would quietly fall back to its initial value, and a required one would
// make old files fail.
#define ELEMENT(field, need) visit(#field, record.field, Need::need)
    ELEMENT(antialiasing, Optional);
    ELEMENT(resolution, Optional);
    ELEMENT(TotalTimePlayed, Optional);
    ELEMENT(language, Required);
    ELEMENT(pausePosition, Optional);
    ELEMENT(timerMode, Optional);
    ELEMENT(screenOrientation, Optional);
    ELEMENT(rocketSkin, Optional);
    ELEMENT(showFPS, Required);
    ELEMENT(showCompass, Required);
    ELEMENT(showCompassDistance, Optional);
    ELEMENT(showCompassSpeed, Optional);
    ELEMENT(controlsInverse, Optional);
    ELEMENT(hardcore, Optional);
    ELEMENT(hardcoreDescriptionShowed, Optional);
    ELEMENT(alreadySentAllLeaderboardScores, Optional);
    ELEMENT(cloudAutosave, Optional);
    ELEMENT(showedRateDialog, Optional);
    ELEMENT(debugVersion, Optional);
    ELEMENT(soundVol, Required);
    ELEMENT(musicVol, Required);
    ELEMENT(uiScale, Optional);
    ELEMENT(bestTimesLevels, Required);
    ELEMENT(bestTimesLevelsHardcore, Optional);
    ELEMENT(failedCountLevels, Required);
    ELEMENT(failedCountLevelsHardcore, Optional);
    ELEMENT(activeBckg, Optional);
    ELEMENT(gifRecordMode, Optional);
    ELEMENT(gifRecordResolutionIndex, Optional);
    ELEMENT(gifRecordTime, Optional);
    ELEMENT(gifRecordFPS, Optional);
    ELEMENT(gifRecordCompressionQuality, Optional);
    ELEMENT(gifRecordAutomaticallyExport, Optional);
    ELEMENT(gifRecordShowStatusUIOverlay, Optional);
    ELEMENT(gifRecordSaveDirectory, Optional);
    ELEMENT(legDeployment, Optional);
    ELEMENT(pcFullscreen, Optional);
    ELEMENT(vsync, Optional);
    ELEMENT(consentPersonalizedAds, Optional);
    ELEMENT(consentPersonalizedAdsShown, Optional);
    ELEMENT(moveLevelsToFilesFolderTriedFix, Optional);
    ELEMENT(twinSlotsFollowNames, Optional);
#undef ELEMENT
}

template <class T>
constexpr bool isStoredByName = std::is_same_v<T, Language> || std::is_same_v<T, Background>;

// Floats keep three decimals, so 0.12345 is stored as 0.123 and does not come back exactly. The
// named enums must be tested before the general enum branch, which would write them as numbers.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, float>)
        return fmt::format("{:.3f}", value);
    else if constexpr (isStoredByName<T>)
        return enumName(value);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(value));
    else
        return fmt::format("{}", value);
}

template <class T>
void write(pugi::xml_node element, const T& value) {
    // pugixml copies the characters, so the temporary string may end with this statement.
    element.text() = toText(value).c_str();
}

// Each entry becomes a `p` holding a `k` and a `v`. An empty map still leaves its own element
// behind, which satisfies a required field when read back.
template <class T>
void write(pugi::xml_node element, const std::map<std::string, T>& table) {
    for (const auto& [key, value] : table) {
        pugi::xml_node pair = element.append_child("p");
        write(pair.append_child("k"), key);
        write(pair.append_child("v"), value);
    }
}

pugi::xml_node requiredChild(pugi::xml_node parent, const char* name) {
    const pugi::xml_node child = parent.child(name);
    if (!child)
        fail("'{}' has no element '{}'", parent.name(), name);
    return child;
}

bool parseFlag(std::string_view text) {
    const std::string word = toLower(trimmed(text));
    if (word != "true" && word != "false")
        fail("'{}' is neither True nor False", text);
    return word == "true";
}

/// "NaN", "Infinity", or a number too large for a float.
bool isNonFiniteNumber(std::string_view text) {
    // The whole text has to be used up: `1e50` is, and reports out of range, so it counts; `1.5x`
    // stops early and does not, and is left to the normal parser.
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return end == text.data() + text.size() && (error == std::errc::result_out_of_range || !std::isfinite(value));
}

// `value` comes in holding its fallback, which a float keeps when the text is not finite. An
// unknown stored name becomes the first enumerator, EN or Earth. An enum stored by number takes
// whatever number is there, which is why some are checked after the read.
template <class T>
void read(pugi::xml_node element, T& value) {
    const std::string text = XElementExtension::Value(element);
    if constexpr (std::is_same_v<T, bool>)
        value = parseFlag(text);
    else if constexpr (std::is_same_v<T, float>)
        value = isNonFiniteNumber(trimmed(text)) ? value : FromString<float>(text);
    else if constexpr (isStoredByName<T>)
        value = enumFromName<T>(text).value_or(T{});
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(FromString<int>(text));
    else
        value = FromString<T>(text);
}

template <class T>
void read(pugi::xml_node element, std::map<std::string, T>& table) {
    for (const pugi::xpath_node& pair : element.select_nodes(".//p")) {
        // A new entry starts as a zero value, so in a table of floats a time that is not finite
        // ends up as 0. A repeated key fails the read, as neither value could be preferred.
        const auto [entry, isNew] = table.try_emplace(XElementExtension::Value(requiredChild(pair.node(), "k")));
        if (!isNew)
            fail("'{}' has the key '{}' twice", element.name(), entry->first);
        read(requiredChild(pair.node(), "v"), entry->second);
    }
}

/// Any of these would fail at every start or on every flight.
void resetUnusableValues(Global& record) {
    const Global defaults;
    // A stored 99 arrives here as an enum value without a name.
    if (!isNamedValue(record.rocketSkin))
        record.rocketSkin = defaults.rocketSkin;
    if (!isNamedValue(record.screenOrientation))
        record.screenOrientation = defaults.screenOrientation;
    if (!isNamedValue(record.timerMode))
        record.timerMode = defaults.timerMode;
    // This one has a valid name and so survives parsing, but is not accepted as the stored
    // background.
    if (record.activeBckg == Background::EditorGenerator)
        record.activeBckg = defaults.activeBckg;
}

Global readRecord(pugi::xml_node root) {
    // What the constructor sets is what absent optional elements keep. The check on the instance
    // lets a record be read before the game controller exists.
    Global record(GameController::instance ? game().systemLanguage : "");
    forEachElement(record, [&](const char* name, auto& value, Need need) {
        // An optional element that is present must still parse: a flag reading `yes` fails the
        // whole record.
        if (need == Need::Required || root.child(name))
            read(requiredChild(root, name), value);
    });
    resetUnusableValues(record);
    return record;
}

int versionOf(pugi::xml_node root) {
    int stored = 0;
    read(requiredChild(root, "version"), stored);
    return stored;
}

void reportNewerVersion(bool toastOnlyForDebug) {
    constexpr float toastSeconds = 3;
    logError("Error while loading settings - it was created in newer version of the game. "
             "You should update game to the latest version STRING_NOT_LOCALIZED");
    const auto show = toastOnlyForDebug ? Toast::ShowAppendInDebug : Toast::ShowAppend;
    show(L::errorLoadingSettingsAppVersion, toastSeconds, false);
}

}  // namespace

std::optional<std::string> Global::ParseGlobalToString(const Global& global) {
    try {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("Global");
        write(root.append_child("version"), version);
        forEachElement(global,
                       [&](const char* name, const auto& value, Need) { write(root.append_child(name), value); });
        std::ostringstream text;
        document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        return EncDec(text.view(), shift, true);
    } catch (const std::exception& error) {
        Toast::ShowError(fmt::format("Exception in Save settings: {}", error.what()));
        return std::nullopt;
    }
}

bool Global::isFromNewerVersion(std::string_view encStr) {
    try {
        const auto document = XElementExtension::Parse(EncDec(encStr, shift, false));
        return versionOf(requiredChild(*document, "Global")) > version;
    } catch (const std::exception&) {
        // Unreadable text counts as not newer, so false does not mean that the string can be
        // loaded.
        return false;
    }
}

std::optional<Global> Global::ParseSaveString(std::string_view encStr, bool showVersionErrorToastOnlyForDebug) {
    try {
        const auto document = XElementExtension::Parse(EncDec(encStr, shift, false));
        const pugi::xml_node root = requiredChild(*document, "Global");
        // Older versions take the same path as the current one; their missing optional elements
        // are filled from the initial values.
        if (versionOf(root) <= version)
            return readRecord(root);
        reportNewerVersion(showVersionErrorToastOnlyForDebug);
    } catch (const std::exception& error) {
        logError("Error in load settings. e = {}", error.what());
    }
    return std::nullopt;
}

}  // namespace tq
