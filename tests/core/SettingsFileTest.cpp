/*
 * Checks the settings file: its scrambled XML form, how damaged or odd content is read, and how
 * the main file and its backup work together. Most tests take the text of a sample record, swap
 * one element and parse the result, so a single change explains each outcome. An odd value costs
 * that one setting, while a broken structure refuses the whole text. The later tests put real
 * files, special files and a full disk in the way of Load and Save.
 */
#include "core/Global.h"
#include "levelfiles/util/XMLParser.h"
#include "platform/system/Files.h"
#include "support/ExpectedError.h"
#include "support/FullDisk.h"
#include "support/SceneTest.h"

#include <sys/stat.h>

namespace tq {
namespace {

using testing::HasSubstr;

class SettingsFile : public SceneTest {
protected:
    // One entry that a new record lacks, so a result equal to this record shows that the rest of
    // the text was read.
    SettingsFile() { record.bestTimesLevels["01-16"] = 12.5f; }

    // The record is turned into its scrambled text and straight back, which gives the XML that the
    // tests can edit.
    std::string plainText() const { return Global::EncDec(*Global::ParseGlobalToString(record), Global::shift, false); }

    /// Reads the record's text with one element replaced by `xml`.
    std::optional<Global> readWith(const std::string& element, const std::string& xml) const {
        std::string text = plainText();
        const std::size_t begin = text.find("<" + element + ">");
        const std::string endTag = "</" + element + ">";
        // Replaces everything from the opening tag to the end of the closing one. The element has
        // to be in the text, as replace throws on a position that was not found.
        text.replace(begin, text.find(endTag) + endTag.size() - begin, xml);
        // Scrambled again, so that the parser takes the same path as for a real file.
        return Global::ParseSaveString(Global::EncDec(text, Global::shift, true), false);
    }

    std::optional<Global> readValue(const std::string& element, const std::string& value) const {
        return readWith(element, fmt::format("<{0}>{1}</{0}>", element, value));
    }

    Global record;
    const std::filesystem::path mainFile = XMLParser::getPath("s.ser");
    const std::filesystem::path backupFile = XMLParser::getPath("sb.ser");
};

TEST_F(SettingsFile, ANewRecordSpeaksTheSystemLanguage) {
    EXPECT_EQ(Global("uk").language, Language::RU);
    EXPECT_EQ(Global("zh").language, Language::CHsimplified);
    // A language that the game does not have falls back to English.
    EXPECT_EQ(Global("pt").language, Language::EN);
}

TEST_F(SettingsFile, TheScramblerRotatesOnlyLatinCharacters) {
    // The 224 characters from 32 to 255 form the ring. "A" goes from 65 to 178, and "ÿ" from 255
    // to 368, which wraps to 144. The line break lies below the ring and the last two characters
    // above it, so they stay.
    EXPECT_EQ(Global::EncDec("A ÿ\n火🚀", 113, true), "²\u0091\u0090\n火🚀");
    EXPECT_EQ(Global::EncDec("²\u0091\u0090\n火🚀", 113, false), "A ÿ\n火🚀");
}

TEST_F(SettingsFile, HasItsFixedFormAndRoundTrips) {
    record.language = Language::CHsimplified;
    record.rocketSkin = RocketSkin::AngelSkin;
    record.activeBckg = Background::Mars;
    record.failedCountLevelsHardcore["100--05"] = 7;
    // Markup characters, outer spaces and letters beyond ASCII all have to survive the XML.
    record.gifRecordSaveDirectory = " <Видео> & é ";
    record.musicVol = 0.25f;
    record.hardcore = true;

    EXPECT_THAT(plainText(),
                testing::StartsWith("<Global><version>2</version><antialiasing>2</antialiasing><resolution>"));
    // The language is written by name but the skin by number, and fractions have three places.
    // Files already on disk depend on these forms.
    for (const char* part : {"<language>CHsimplified<", "<rocketSkin>4<", "<hardcore>True<", "<musicVol>0.250<",
                             "<bestTimesLevels><p><k>01-16</k><v>12.500</v></p></bestTimesLevels>"})
        EXPECT_THAT(plainText(), HasSubstr(part));

    EXPECT_TRUE(Global::Save(record, false, false));
    EXPECT_EQ(files::read(mainFile), files::read(backupFile));
    // Equality covers every value set above, including the key with a negative number.
    EXPECT_EQ(Global::Load(true), record);
}

TEST_F(SettingsFile, OddValuesFallBackAndTheRestIsKept) {
    // The sample record has its defaults in these fields. A value that is refused and one that is
    // read as the default, such as " FALSE ", therefore both have to give the same record.
    const std::pair<const char*, const char*> cases[] = {{"rocketSkin", "6"},    {"screenOrientation", "-1"},
                                                         {"timerMode", "3"},     {"activeBckg", "EditorGenerator"},
                                                         {"musicVol", "NaN"},    {"soundVol", "-Infinity"},
                                                         {"uiScale", "1e99"},    {"activeBckg", "mars"},
                                                         {"language", "ru"},     {"version", "1"},
                                                         {"showFPS", " FALSE "}, {"resolution", " +100 "}};
    for (const auto& [element, value] : cases)
        EXPECT_EQ(readValue(element, value), record) << element;
    // This element may be missing, and an unknown one in its place is passed over.
    EXPECT_EQ(readWith("uiScale", "<unknown/>"), record);
}

TEST_F(SettingsFile, ADamagedTextIsRefused) {
    const ExpectedError logged("Error in load settings. e = ");
    const std::string pair = "<p><k>a</k><v>1</v></p>";
    // Unlike uiScale, this element has to be there.
    EXPECT_FALSE(readWith("showFPS", ""));
    EXPECT_FALSE(readWith("vsync", "<vsync>"));
    // A switch is written as a word, so a number is damage and not an odd value.
    EXPECT_FALSE(readValue("vsync", "1"));
    EXPECT_FALSE(readValue("musicVol", "loud"));
    // The same key twice refuses the text, rather than letting one of the two times win.
    EXPECT_FALSE(readValue("bestTimesLevels", pair + pair));
    EXPECT_FALSE(readValue("bestTimesLevels", "<p><k>a</k></p>"));
    EXPECT_FALSE(Global::ParseSaveString("", false));

    const ExpectedError newer("created in newer version");
    // The game writes version 2, so 3 comes from a newer one and is refused, while the older 1
    // above was accepted.
    EXPECT_FALSE(readValue("version", "3"));
}

TEST_F(SettingsFile, TheBackupStandsInForAMissingMainFile) {
    Global::Save(record, true, false);
    std::filesystem::remove(mainFile);
    const ExpectedError logged("Error loading save file");
    EXPECT_EQ(Global::Load(true), record);
}

TEST_F(SettingsFile, OnlyARegularFileOfAPlausibleSizeIsRead) {
    const ExpectedError logged("Error loading save file");
    // Opening a pipe that has no writer would block, and the device behind the link never ends, so
    // either would hang a loader that simply read it.
    ASSERT_EQ(::mkfifo(mainFile.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", backupFile);
    EXPECT_FALSE(Global::Load(true));

    std::filesystem::remove(mainFile);
    std::filesystem::remove(backupFile);
    Global::Save(record, true, false);
    // One byte over the limit; a bad backup does not matter while the main file can be read.
    std::filesystem::resize_file(backupFile, Global::largestFile + 1);
    EXPECT_EQ(Global::Load(true), record);

    // A main file that is not read is not given up for the backup, whose record would replace it.
    std::filesystem::copy_file(mainFile, backupFile, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(mainFile, Global::largestFile + 1);
    EXPECT_FALSE(Global::Load(true));
}

TEST_F(SettingsFile, AFullDiskLeavesTheOldFilesWhole) {
    Global::Save(record, true, false);
    Global changed = record;
    changed.hardcore = true;

    const ExpectedError logged("Exception while saving settings to file: ");
    // There is a little room here, so a save that wrote straight over the old file could leave it
    // cut short.
    std::optional<FullDisk> full(100);
    const bool saved = Global::Save(changed, true, false);
    full.reset();

    EXPECT_FALSE(saved);
    // The old record differs from the changed one in hardcore, so equality shows that nothing of
    // the failed save is read.
    EXPECT_EQ(Global::Load(true), record);
}

}  // namespace
}  // namespace tq
