/*
 * Checks the level-file helpers one by one: compression, text parsing, file naming, XML elements
 * and XML files on disk. Refusal takes two forms, and callers depend on which: damaged compressed
 * data and a missing XML file give an empty result, while malformed text or XML throws Error. The
 * file name cases work in a temporary folder, and the XML file cases use the scene fixture's game
 * folder.
 */
#include "levelfiles/util/CompressUtility.h"
#include "levelfiles/util/FileNameUtility.h"
#include "levelfiles/util/ParseStringUtility.h"
#include "levelfiles/util/XElementExtension.h"
#include "levelfiles/util/XMLParser.h"
#include "platform/system/Files.h"
#include "support/ExpectedError.h"
#include "support/SceneTest.h"

#include <pugixml.hpp>

namespace tq {
namespace {

using Bytes = std::vector<std::uint8_t>;
using CompressUtility::Compress;
using CompressUtility::Decompress;
using ParseStringUtility::FromString;

TEST(Compression, IsRawDeflateAndRoundTrips) {
    // In raw deflate, 3 is the bits 011: a final block with fixed codes. The rest is the
    // end-of-block code, with no zlib header or checksum around it.
    EXPECT_EQ(Compress(Bytes{}), (Bytes{3, 0}));
    EXPECT_EQ(Decompress(Bytes{3, 0}), Bytes{});

    Random random(1);
    Bytes data(100'000);
    std::ranges::generate(data, [&] { return std::uint8_t(random.Next(0, 50)); });
    EXPECT_EQ(Decompress(Compress(data).value()), data);
}

TEST(Compression, RefusesDamagedCutAndBloatedStreams) {
    EXPECT_FALSE(Decompress(Bytes{}));
    // 7 is the bits 111, a final block of type 3, which deflate reserves.
    EXPECT_FALSE(Decompress(Bytes{7, 0}));

    // The last byte holds the end of the end-of-block code, so without it the stream never
    // finishes.
    Bytes cut = Compress(Bytes(5000, 1)).value();
    cut.pop_back();
    EXPECT_FALSE(Decompress(cut));
    // One byte over the limit. Compressing it succeeds; only inflating is refused.
    EXPECT_FALSE(Decompress(Compress(Bytes(CompressUtility::maxInflatedSize + 1)).value()));
}

TEST(ParseString, ReadsNumbersAndVectors) {
    // Outer white space, a plus sign, group commas and an exponent are accepted together: 1,234.5
    // times 10 is 12345.
    EXPECT_EQ(FromString<float>(" +1,234.5e1\n"), 12345);
    EXPECT_EQ(FromString<float>("-.5"), -0.5f);
    EXPECT_EQ(FromString<float>("3.4028235E+38"), std::numeric_limits<float>::max());
    EXPECT_EQ(FromString<int>(" -2147483648 "), std::numeric_limits<int>::min());
    EXPECT_EQ(FromString<Vec2>("(3.0, 4.5)"), Vec2(3, 4.5f));
    // The parentheses are optional, and whatever follows the last needed component is ignored.
    EXPECT_EQ(FromString<Vec2>("3.0,4.5,junk"), Vec2(3, 4.5f));
    EXPECT_EQ(FromString<Quat>("(1, 2, 3, 4)").w, 4);
}

TEST(ParseString, ThrowsForAnythingElse) {
    // A comma is refused after the decimal point or at the start, and 1e39 is beyond the largest
    // float, about 3.4e38.
    for (const char* text : {"", "1.5x", "1.2,3", ",1", "+-1", "NaN", "inf", "1e39", "0x10"})
        EXPECT_THROW(FromString<float>(text), Error) << text;
    // Whole numbers take neither a fraction nor group commas, and 2147483648 is one more than an
    // int holds.
    for (const char* text : {"1.0", "1,000", "2147483648"})
        EXPECT_THROW(FromString<int>(text), Error) << text;
    for (const char* text : {"(3.0, 4.5", "3", "()"})
        EXPECT_THROW(FromString<Vec2>(text), Error) << text;
    EXPECT_THROW(FromString<bool>("True"), Error);
}

TEST(FileNames, NumbersATakenNameAndRefusesPaths) {
    const files::TemporaryFolder folder;
    for (const char* name : {"Cave-1.lvl", ".lvl"})
        files::write(folder.path() / name, "");
    const auto unique = [&](const char* name) { return FileNameUtility::MakeUnique(folder.path() / name).filename(); };

    EXPECT_EQ(unique("Cave.lvl"), "Cave.lvl");
    files::write(folder.path() / "Cave.lvl", "");
    // Cave-1.lvl exists already, so 2 is the first free number.
    EXPECT_EQ(unique("Cave.lvl"), "Cave-2.lvl");
    // A number already in the name is not counted up; a new one is added after it.
    EXPECT_EQ(unique("Cave-1.lvl"), "Cave-1-1.lvl");
    EXPECT_EQ(unique(".lvl"), "-1.lvl");

    EXPECT_TRUE(FileNameUtility::CheckIfFileNameIsValid(".lvl"));
    EXPECT_FALSE(FileNameUtility::CheckIfFileNameIsValid("../Cave.lvl"));
    // The explicit length keeps the zero byte in the name; without it the view would end at "a".
    EXPECT_FALSE(FileNameUtility::CheckIfFileNameIsValid(std::string_view("a\0b", 3)));
}

TEST(XmlElements, InnerXmlWritesEachChildAlone) {
    const auto document = XElementExtension::Parse("<r><a><b>1</b></a><c n='2'/>x &amp; y</r>");
    EXPECT_EQ(XElementExtension::InnerXml(document->first_child()), "<a>\n  <b>1</b>\n</a><c n=\"2\" />x &amp; y");
    EXPECT_EQ(XElementExtension::Value(*XElementExtension::Parse("<Name> \n</Name>")), "");
    for (const char* text : {"", "<a>", "<a/><b/>", "<a/>tail"})
        EXPECT_THROW(XElementExtension::Parse(text), Error) << text;
}

using XmlFiles = SceneTest;

TEST_F(XmlFiles, LieBesideTheDataFolderAndReportWhatIsWrong) {
    // The name is joined straight onto the folder's own name, so "s.ser" gives "filess.ser" next
    // to the folder, not inside it.
    EXPECT_EQ(XMLParser::getPath("s.ser"), files::gameFolder() / "filess.ser");
    EXPECT_FALSE(XMLParser::ReadXML("LANG_XX", true, false));
    EXPECT_FALSE(XMLParser::ReadXML("a.xml", false, true));

    files::write(XMLParser::getPath("a.xml"), "<a/>");
    EXPECT_TRUE(XMLParser::ReadXML("a.xml", false, true)->child("a"));

    files::write(XMLParser::getPath("a.xml"), "<a>");
    // Must exist before the read, because the listener in main fails the test for a logged error
    // that nothing claims.
    const ExpectedError logged("Error in ReadXML e = ");
    EXPECT_THROW(XMLParser::ReadXML("a.xml", false, true), Error);
    EXPECT_TRUE(XMLParser::FileDelete("a.xml", true));
    EXPECT_FALSE(XMLParser::FileExist("a.xml", true));
}

}  // namespace
}  // namespace tq
