/*
 * Moves levels between the voxel map and their files or the clipboard. Saving copies the map into
 * a VoxelMapData, checks it and writes it as XML; loading goes the other way, and text that is not
 * XML goes to the legacy readers. The slot table links ids to files. A saved level's id comes from
 * its bytes, so changed content gets a new id, and the table, generatorEditorLastLevelId and the
 * best times have to follow it. Save and LoadLevel turn exceptions into a message and false.
 */
#include "levelfiles/ProceduralLevelSerializer.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/helpers/SystemBufferUtility.h"
#include "core/hud/Toast.h"
#include "editor/panels/LevelNamePanelUIScript.h"
#include "levelfiles/LevelErrors.h"
#include "levelfiles/SaveLoadLevelXml.h"
#include "levelfiles/SlotId.h"
#include "levelfiles/legacy/ProceduralLevelSerializerLegacy.h"
#include "levelfiles/util/FileNameUtility.h"
#include "levelfiles/util/Utf16.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/system/Files.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelMapData.h"

#include <pugixml.hpp>

namespace tq {
namespace {

auto& slotTable() {
    return game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict;
}

// The name comes from the slot's file, not from the map; an id without a slot gives an empty one.
std::string slotName(int levelId) {
    const auto slot = slotTable().find(levelId);
    return slot == slotTable().end() ? "" : ProceduralLevelSerializer::levelNameOf(slot->second);
}

void showCapitalised(std::string_view text) {
    Toast::Show(GameController::FirstLetterToUpper(text));
}

/// The level's name, or nothing when the map's check has refused the level.
std::optional<std::string> openDocument(const pugi::xml_document& document, ScreenType screen, VoxelMap& map) {
    // The level is read into data of its own, so that the map is filled only after the check has
    // passed. Callers take any returned name, even an empty one, as success.
    VoxelMapData data;
    std::string name = SaveLoadLevelXml::LoadLevelFromXDoc(data, document);
    if (!map.CheckVoxelMapDataIntegrityAndConstraints(data, screen == ScreenType::EditorGeneratorPlayScreen))
        return std::nullopt;
    map.SetFromVoxelMapData(data, screen);
    return name;
}

std::optional<std::string> readSlotFile(int levelId, bool fromResources) {
    const auto slot = slotTable().find(levelId);
    if (slot == slotTable().end()) {
        const std::string error = fmt::format("No level file has the slot id {}", levelId);
        Toast::Show("Error: " + error);
        logError("{}", error);
        return std::nullopt;
    }
    // A resource slot's path is looked up among the assets first; otherwise it is used as it
    // stands. A missing asset and a missing file both end as no value, while an error in reading
    // passes on to LoadLevel.
    const std::optional path = fromResources ? assets::find(slot->second.string()) : slot->second;
    return path && std::filesystem::exists(*path)
               ? std::optional(files::readRegular(*path, ProceduralLevelSerializer::largestLevelFile))
               : std::nullopt;
}

/// Null for a legacy level. Damaged XML is refused here, since the legacy readers would take its first characters for a
/// version number.
std::unique_ptr<pugi::xml_document> levelDocument(std::string_view text) {
    auto document = SaveLoadLevelXml::CheckIfTextHasXmlDescendent(text, "Level");
    if (!document && SaveLoadLevelXml::looksLikeXml(text))
        fail("The text is XML without a well-formed level");
    return document;
}

bool playerWasTold(const std::exception& error) {
    // An exception type that brings its own toast has to be listed here, or LoadLevel's general
    // message follows it.
    return dynamic_cast<const UnknownLevelVersionException*>(&error) ||
           dynamic_cast<const StartOrLandingPositionsNotSetException*>(&error);
}

/// The id of its bytes, unless another file in the slot table has them too. It is the younger then, as the slot list
/// will find.
int slotIdOfSaved(const std::filesystem::path& file, std::string_view bytes) {
    // A slot that already points to this file is no clash, so the file can keep an id that its
    // bytes give again.
    const auto takenByAnother = [&](int id) {
        const auto slot = slotTable().find(id);
        return slot != slotTable().end() && slot->second != file;
    };
    const std::string name = file.lexically_relative(ProceduralLevelSerializer::getPath("")).string();
    return freeSlotId(slotIdOf(bytes), name, takenByAnother);
}

std::optional<std::string> bytesIn(const std::filesystem::path& file) {
    // A file that cannot be read counts as having no earlier content, so it does not stop a save.
    try {
        return files::readRegular(file, ProceduralLevelSerializer::largestLevelFile);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A level document without the line of its name.
std::string withoutName(std::string_view document) {
    std::string text(document);
    const std::size_t element = text.find("<Name>");
    const std::size_t end = text.find("</Name>", element);
    if (element == std::string::npos || end == std::string::npos)
        return text;
    // The cut runs from the line break before the element to the end of its closing tag, so no
    // blank line is left. Without a line break it starts at the element itself.
    const std::size_t lineBreak = text.rfind('\n', element);
    const std::size_t begin = lineBreak == std::string::npos ? element : lineBreak;
    text.erase(begin, end + std::string_view("</Name>").size() - begin);
    return text;
}

void reportFailedSave(ProceduralLevelSerializer::Mode mode, std::string_view error) {
    if (mode == ProceduralLevelSerializer::Mode::Text) {
        Toast::Show(fmt::format("Exception while exporting level as text : {}", error));
        logError("Exception while exporting level as text: {}", error);
    } else {
        Toast::Show(L::labelled(L::exceptionWhileSavingLevelToFile, error));
        logError("Exception while saving level to file: {}", error);
    }
}

void exportText(std::string_view text) {
    SystemBufferUtility::WriteSystemBuffer(text);
    showCapitalised(L::exportedLevelAsTextToClipboard);
    logInfo("Exported level as text to clipboard");
}

}  // namespace

REGISTER_COMPONENT(ProceduralLevelSerializer);

void ProceduralLevelSerializer::fields(Fields& f) {
    FIELDS(f, map, levelNamePanelUIScript);
}

bool ProceduralLevelSerializer::Save(Mode mode) {
    return Save(game().generatorEditorLastLevelId, mode);
}

bool ProceduralLevelSerializer::Save(int levelId, Mode mode) {
    VoxelMapData data;
    map->SetVoxelMapData(data);
    // The check stands before any output, so a refused map leaves file and clipboard as they were.
    if (!map->CheckVoxelMapDataIntegrityAndConstraints(data, false))
        return false;
    try {
        const auto text = SaveLoadLevelXml::SaveLevelToString(data, XmlLevelSerializationVersion, slotName(levelId));
        if (mode == Mode::File)
            saveFile(levelId, text);
        else if (mode == Mode::Text)
            exportText(text);
        else
            fail("mode: {}", enumName(mode));
        return true;
    } catch (const std::exception& error) {
        reportFailedSave(mode, error.what());
        return false;
    }
}

void ProceduralLevelSerializer::saveFile(int levelId, std::string_view text) {
    std::filesystem::path file = GetFileNameFromId(levelId);
    // Read before the file is written, because the old bytes decide below whether the best times
    // are kept. For a new or unreadable file the value is empty, which never equals the text, so
    // the save goes on.
    const std::optional<std::string> before = slotTable().contains(levelId) ? bytesIn(file) : std::nullopt;
    // Its best times still belong to it.
    if (before == text)
        return;
    std::filesystem::create_directories(file.parent_path());
    // A level's own file is replaced; a new one never takes the file of another, even of another process.
    if (std::error_code unknown; slotTable().contains(levelId) && std::filesystem::exists(file, unknown)) {
        // With an error code, exists gives false instead of throwing, so a file that cannot be
        // examined is not overwritten here but treated as a new one.
        files::write(file, text);
    } else {
        // A pasted level can come here although it has a slot: loadText enters a file that does
        // not exist yet.
        int number = 0;
        file = FileNameUtility::CreateUnique(file, text, number);
    }

    GameController& controller = game();
    // The level now gets an id from its bytes, so the entry it had while unsaved goes.
    slotTable().erase(newLevelId);
    controller.generatorEditorLastLevelId = slotIdOfSaved(file, text);
    slotTable()[controller.generatorEditorLastLevelId] = file;

    const int packId = controller.generatorEditorLevelPackId;
    const auto oldKey = GameController::getResourceLabyrinthLevelName(packId, levelId);
    const auto newKey = GameController::getResourceLabyrinthLevelName(packId, controller.generatorEditorLastLevelId);
    // After a rename, the level plays as it did.
    const bool renamedOnly = before && withoutName(*before) == withoutName(text);
    // extract takes the times from the old key in either case. They return under the new key only
    // if nothing but the name changed; otherwise they are dropped, since they were set on
    // different content.
    for (Global::BestTimes* times : {&controller.global.bestTimesLevels, &controller.global.bestTimesLevelsHardcore})
        if (auto entry = times->extract(oldKey); entry && renamedOnly)
            times->insert_or_assign(newKey, entry.mapped());
}

bool ProceduralLevelSerializer::LoadLevel(ScreenType screenType, int levelId, bool loadFromResources,
                                          std::string_view text, Mode mode) {
    try {
        switch (mode) {
        case Mode::File: return loadFile(screenType, levelId, loadFromResources);
        case Mode::Text: return loadText(screenType, levelId, text);
        }
        fail("mode : {}", enumName(mode));
    } catch (const std::exception& error) {
        logError("Error loading level. e = {}", error.what());
        if (!playerWasTold(error))
            showCapitalised(L::errorLoadingLevel);
        return false;
    }
}

bool ProceduralLevelSerializer::loadFile(ScreenType screenType, int levelId, bool fromResources) const {
    const std::optional<std::string> bytes = readSlotFile(levelId, fromResources);
    if (!bytes) {
        logInfo("Failed to load level, file doesn't exist.");
        Toast::Show(L::failedLoadLevelDoesntExist);
        return false;
    }
    // The XML reader works on decoded text, but the legacy reader gets the bytes as they were
    // stored.
    const std::string text = decodeTextFile(*bytes);
    if (const auto document = levelDocument(text))
        return openDocument(*document, screenType, *map).has_value();
    return ProceduralLevelSerializerLegacy::loadBytes(bytesOf(*bytes), screenType, *map);
}

bool ProceduralLevelSerializer::loadText(ScreenType screenType, int levelId, std::string_view text) const {
    const auto document = levelDocument(text);
    if (!document)
        return ProceduralLevelSerializerLegacy::loadText(text, screenType, *map);

    const std::optional<std::string> name = openDocument(*document, screenType, *map);
    // Gives the pasted level a name and a file before it is first saved, since Save takes the name
    // from the slot table.
    if (const auto file = freeFileNamed(name.value_or("")))
        slotTable()[levelId] = *file;
    return name.has_value();
}

bool ProceduralLevelSerializer::LoadLevelFromSystemBufferString(ScreenType screenType) {
    const std::string text = SystemBufferUtility::ReadSystemBuffer();
    if (text.empty()) {
        showCapitalised(L::clipboardIsEmpty);
        logInfo("Clipboard is empty");
        return false;
    }
    // Not in the slot of the level that was open, whose file a pasted level without a name would be saved into.
    if (!LoadLevel(screenType, newLevelId, false, text, Mode::Text))
        return false;
    // Set only on success, so after a failed paste the next save still goes to the level that was
    // open.
    game().generatorEditorLastLevelId = newLevelId;
    return true;
}

void ProceduralLevelSerializer::SaveToFile() {
    Save(Mode::File);
    // Comes after the save, which may have put the level into a file of another name through
    // CreateUnique.
    if (levelNamePanelUIScript)
        levelNamePanelUIScript->InitLevelNameText();
}

void ProceduralLevelSerializer::LoadLevelInEditMode() {
    // Loading replaces the objects that the handles belong to. The objects panel also takes a
    // hidden move handle as the sign to drop its selection.
    map->DeactivateMoveRotateCloneRemoveCircleIndicatorElements();
    LoadLevel(ScreenType::EditorGeneratorEditScreen, game().generatorEditorLastLevelId, false, {}, Mode::File);
}

void ProceduralLevelSerializer::ExportLevelAsTextToClipboard() {
    Save(Mode::Text);
}

void ProceduralLevelSerializer::LoadLevelFromSystemBufferStringInEditMode() {
    if (LoadLevelFromSystemBufferString(ScreenType::EditorGeneratorEditScreen) && levelNamePanelUIScript)
        levelNamePanelUIScript->InitLevelNameText();
}

}  // namespace tq
