/*
 * Lets the player rename the open level. The level's file is looked up in the slot table, the new
 * name is checked, and the file and its table entry are renamed together. A refusal comes back as
 * text for a hint, and the field returns to the old name.
 */
#include "editor/panels/LevelNamePanelUIScript.h"

#include "editor/panels/PanelWidgets.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/util/FileNameUtility.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/Log.h"
#include "platform/ui/controls/InputField.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

/// The open level's entry in the slot table, or null.
fs::path* openSlotFile() {
    // Taken by reference, so the returned pointer leads into the table and renameLevel changes the
    // entry itself.
    auto& slots = game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict;
    const auto slot = slots.find(game().generatorEditorLastLevelId);
    return slot == slots.end() ? nullptr : &slot->second;
}

/// Returns why it could not, for the player.
std::optional<std::string> renameLevel(fs::path& file, const std::string& name) {
    const std::string fileName = name + ".lvl";
    // Tests the bare name, because the file name has its extension and is never empty.
    if (name.empty())
        return L::nameCanNotBeEmpty;
    if (!FileNameUtility::CheckIfFileNameIsValid(fileName))
        return L::nameIsNotValid;
    try {
        if (FileNameUtility::CheckIfFileWithThisNameExist(file.parent_path(), fileName))
            return L::nameIsAlreadyTaken;
        // The disk comes first: if this throws, the entry still names the old file.
        fs::rename(file, file.parent_path() / fileName);
        file.replace_filename(fileName);
        return std::nullopt;
    } catch (const std::exception& error) {
        // The log gets the cause, the player only a general message.
        logError("Error renaming: {}", error.what());
        return L::errorRenaming;
    }
}

}  // namespace

REGISTER_COMPONENT(LevelNamePanelUIScript);

void LevelNamePanelUIScript::fields(Fields& f) {
    FIELDS(f, levelNameImputField);
}

void LevelNamePanelUIScript::awake() {
    levelNameImputField->onEndEdit.connect(*this,
                                           [this](const std::string&) { InputFieldOnEditEnd(*levelNameImputField); });
}

void LevelNamePanelUIScript::InitLevelNameText() const {
    const fs::path* file = openSlotFile();
    levelNameImputField->setText(file ? ProceduralLevelSerializer::levelNameOf(*file) : "");
    // An imported level has its name before it has a file.
    std::error_code unknown;
    // With an error code, exists reports a failure as false instead of throwing, and the field is
    // then locked. It is locked without an open slot too.
    levelNameImputField->interactable = file && fs::exists(*file, unknown);
}

void LevelNamePanelUIScript::InputFieldOnEditEnd(const InputField& input) const {
    fs::path* file = openSlotFile();
    if (!file)
        return;
    if (const std::optional refusal = renameLevel(*file, input.text())) {
        showHint(*refusal);
        // The entry is unchanged after a refusal, so it still yields the old name.
        levelNameImputField->setText(ProceduralLevelSerializer::levelNameOf(*file));
    }
}

}  // namespace tq
