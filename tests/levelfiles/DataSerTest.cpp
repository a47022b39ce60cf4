/*
 * Pins the exact texts in which values, lists and level documents are written, and what the reader
 * makes of missing or malformed ones. The same `Transfer` calls serve both directions; whether
 * they read or write depends on whether `loader` or `saver` was started last. Both are static and
 * shared between tests, so a test must not leave one of them in use. The tests at the end check
 * the codecs beneath the documents against fixed values.
 */
#include "levelfiles/serialization/DataSer.h"

#include "levelfiles/SlotId.h"
#include "levelfiles/util/Utf16.h"
#include "support/LevelSamples.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using testing::ElementsAre;

class DataSerTest : public testing::Test {
protected:
    // Runs even when an assertion or an exception ends a test halfway, so an open load or save
    // doesn't reach the next test.
    ~DataSerTest() override { DataSer::Abort(); }

    // Reads `content` as the children of a root element and returns what the element `v` gives.
    // `value` starts out different from the fallbacks used here, so a fallback in the result was
    // really applied.
    template <class T>
    static T read(const std::string& content, T fallback) {
        T value{};
        DataSer::loader.InitLoadingFromString("<r>" + content + "</r>");
        DataSer::TransferValue(value, "v", fallback);
        DataSer::loader.FinishLoading();
        return value;
    }
};

TEST_F(DataSerTest, ValuesHaveTheirExactTexts) {
    // Seven significant digits are kept: 16777216 becomes 1.677722E+07. The exponent form starts
    // at 1e7 and is back for 1e-5, while 1e-4 is still written out. Negative zero loses its sign.
    const std::map<float, std::string> floats{
        {0.1f, "0.1"},    {250.75f, "250.75"}, {9999999.f, "9999999"}, {0x1p24f, "1.677722E+07"}, {1e-4f, "0.0001"},
        {1e-5f, "1E-05"}, {-0.f, "0"},         {1e7f, "1E+07"}};
    for (const auto& [value, text] : floats)
        EXPECT_EQ(valueText(value), text);
    // Vectors are written with one decimal, with halves rounded away from zero. A component that
    // rounds to zero has no sign.
    EXPECT_EQ(valueText(Vec2(0.25f, 1.04f)), "(0.3, 1.0)");
    EXPECT_EQ(valueText(Vec2(-0.25f, -0.01f)), "(-0.3, 0.0)");
}

TEST_F(DataSerTest, MissingValuesAreTheDefaultAndBadOnesZero) {
    // The first of two equal elements counts, and spaces around the number are ignored.
    EXPECT_EQ(read("<v> 3 </v><v>4</v>", 7), 3);
    // The fallback of 7 is for a missing element only; text that isn't an integer gives 0.
    EXPECT_EQ(read("<v>3.0</v>", 7), 0);
    // An element nested in another child doesn't count as present.
    EXPECT_EQ(read("<w><v>3</v></w>", 7), 7);
    // The comma is taken as a group separator and dropped, not as a decimal point.
    EXPECT_EQ(read("<v>1,5</v>", 7.f), 15);
    EXPECT_EQ(read("<v>(7.0)</v>", Vec2(1)), Vec2(0));
    // Infinities and numbers too large for a float come out as NaN as well.
    for (const std::string text : {"NaN", "-Infinity", "1e39", "1E+99999"})
        EXPECT_TRUE(std::isnan(read("<v>" + text + "</v>", 7.f))) << text;
}

TEST_F(DataSerTest, ListsKeepApartEmptyMissingAndFull) {
    using List = std::optional<std::vector<int>>;
    const auto transfer = [](List& empty, List& missing, List& full, int& mark) {
        DataSer::TransferAttribute(mark, "mark");
        DataSer::Transfer(empty, "a", "i", TransferMode::Value, true);
        DataSer::Transfer(missing, "b", "i", TransferMode::Value, true);
        DataSer::Transfer(full, "c", "i", TransferMode::Value, false);
    };
    // `empty` holds a list without items and `missing` holds no list at all. The file must keep
    // the two apart.
    List empty(std::in_place), missing, full(std::vector{1, -2});
    int mark = 5;
    DataSer::saver.StartSavingToString("r");
    transfer(empty, missing, full, mark);
    const std::string text = DataSer::saver.FinishSavingToString();
    EXPECT_EQ(text, "<r mark=\"5\">\n  <a>AwA=</a>\n  <b IsNull=\"True\" />\n"
                    "  <c>\n    <i>1</i>\n    <i>-2</i>\n  </c>\n</r>");

    // Each target starts in a state other than the expected one, so the comparison fails if a
    // transfer leaves it untouched.
    List a, b(std::in_place), c;
    // Starting a load must end this unfinished save, or the transfers below would write instead of
    // read.
    DataSer::saver.StartSavingToString("unfinished");
    DataSer::loader.InitLoadingFromString(text);
    // `mark = 0` clears the value left from saving before it is passed on, so the 5 checked below
    // must come from the text.
    transfer(a, b, c, mark = 0);
    EXPECT_EQ(std::tie(a, b, c), std::tie(empty, missing, full));
    EXPECT_EQ(mark, 5);
    EXPECT_THROW(DataSer::Transfer(a, "absent", "i", TransferMode::Value, false), Error);
}

TEST_F(DataSerTest, AnUnreadableObjectLeavesAnEmptyEntry) {
    // The items are elements called `o` although the transfer names them `object`: the name isn't
    // compared when reading.
    DataSer::loader.InitLoadingFromString(R"(<r><deeper><list>
        <o Class="Dragon"/><o IsNull="TRUE"/><o Class="LevelEditorRocketGenerator"/>
        <o><objectType>Landing</objectType></o></list></deeper></r>)");
    std::optional<LevelEditorObjectList> list;
    DataSer::Transfer(list, "list", "object", TransferMode::Object, false);
    // An unknown class and a null mark, in any case of letters, each leave a null entry, so the
    // objects after them keep their positions.
    ASSERT_THAT(list.value(), ElementsAre(nullptr, nullptr, testing::NotNull(), testing::NotNull()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelEditorRocketGenerator>(list->at(2)));
    // `Landing` isn't a known type name. The object is still read, with `RocketGeneratorRed` as
    // its type.
    EXPECT_EQ(list->at(3)->objectType, LevelEditorObjectType::RocketGeneratorRed);
    // After the transfer the loader stands at the parent of the list, not inside it.
    EXPECT_STREQ(DataSer::loader.curXElement.name(), "deeper");
}

TEST(LevelDocument, IsWrittenExactly) {
    VoxelMapData level = sampleLevel();
    level.levelEditorObjectsList.erase(level.levelEditorObjectsList.begin());
    const std::string text = levelText(level, "R&D");
    // Stars replace the packed blocks, so this compares only the readable part. The objects are
    // unpacked and compared below.
    EXPECT_EQ(withElementText(withElementText(text, "ObstCompr", "*"), "ObjCompr", "*"), R"(<Level>
  <SVer>1</SVer>
  <Name>R&amp;D</Name>
  <width>30</width>
  <height>20</height>
  <TileSize>4</TileSize>
  <CamScale>1.2</CamScale>
  <ObstCompr>*</ObstCompr>
  <ObjCompr>*</ObjCompr>
</Level>)");
    EXPECT_EQ(objectsXml(text), R"(<object>
  <objectType>LandingPosition</objectType>
  <nodePosition>(25.0, 2.0)</nodePosition>
  <rotation>0</rotation>
</object><object Class="LevelEditorRocketGenerator">
  <objectType>RocketGeneratorBlue</objectType>
  <nodePosition>(20.0, 15.0)</nodePosition>
  <rotation>90</rotation>
  <generationTime>2.5</generationTime>
  <overallRocketLimit>3</overallRocketLimit>
  <moveMode>Force</moveMode>
  <moveForce>450</moveForce>
  <moveSpeed>9</moveSpeed>
  <rotationSpeed>1.5</rotationSpeed>
  <activationDistance>30</activationDistance>
  <initialProgress>0.25</initialProgress>
  <rotationOfGenerationPlaceTransform>15</rotationOfGenerationPlaceTransform>
</object>)");
    EXPECT_THAT((std::vector{encodeVoxel(true), encodeVoxel(false, {0, 0}), encodeVoxel(true, {1, 1})}),
                ElementsAre(11, 0, 21));
}

TEST(LevelCodecs, MatchTheirKnownValues) {
    // Best times are stored under keys built from slot ids, so a hash with other results would cut
    // players off from their times.
    EXPECT_EQ(slotIdOf(""), -1146895607);
    EXPECT_EQ(slotIdHash("abc"), 1099313834);
    // The bytes are little-endian, and the rocket lies outside the basic plane, so it takes a
    // surrogate pair: D83D DE80.
    EXPECT_THAT(toUtf16Bytes("<Ж🚀"), ElementsAre(0x3C, 0, 0x16, 0x04, 0x3D, 0xD8, 0x80, 0xDE));
    EXPECT_EQ(fromUtf16Bytes(toUtf16Bytes("<Ж🚀")), "<Ж🚀");
    EXPECT_EQ(toBase64(bytesOf("foob\xFF")), "Zm9vYv8=");
    EXPECT_THAT(fromBase64(" Zg\r\n== "), ElementsAre('f'));
    // In turn: padding left out, data after padding, too much padding, and a character outside the
    // alphabet.
    for (const char* bad : {"Zg", "Zg=a", "Z===", "Zm9*"})
        EXPECT_THROW(fromBase64(bad), Error) << bad;
}

}  // namespace
}  // namespace tq
