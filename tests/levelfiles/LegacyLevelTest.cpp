/*
 * Loads levels from the binary legacy stream, in both versions and cell forms, as a file and as
 * pasted text. `LegacyStream` builds the bytes in stream order through chained `put` calls, so a
 * case can break off or go wrong at a chosen point. Accepted streams are judged by the level that
 * is then open. For refused ones the message must fit, and the level opened beforehand must be
 * unchanged.
 */
#include "core/L.h"
#include "core/hud/Toast.h"
#include "levelfiles/legacy/ProceduralLevelSerializerLegacy.h"
#include "support/EditorLevelTest.h"
#include "support/ExpectedError.h"
#include "terrain/voxel/Voxel.h"

namespace tq {
namespace {

using Byte = std::uint8_t;
using LegacyLevelTest = EditorLevelTest;

TEST_F(LegacyLevelTest, BothVersionsAndCellFormsLoadAsFilesAndAsText) {
    // The eight numbers cover the combinations of version, cell form and way of loading. Form 5,
    // for example, is version 1, passes false for the cell form since 5 / 2 % 2 is 0, and is
    // pasted for editing.
    for (int form = 0; form < 8; ++form) {
        SCOPED_TRACE(form);
        const int version = form % 2;
        const LegacyStream stream = LegacyStream::sample(version, form / 2 % 2);
        ASSERT_TRUE(form < 4 ? openFile(stream.file(), forPlay) : paste(stream.text(), forEdit));

        const VoxelMapData level = openLevel();
        EXPECT_EQ(level.TileSize, 8);
        EXPECT_EQ(level.CameraScaleToStandart, 1.5f);
        EXPECT_THAT(std::span(level.mapObstacleState).first(7), testing::ElementsAre(3, 11, 19, 11, 11, 5, 10));
        EXPECT_EQ(std::ranges::count(level.mapObstacleState, 10), 94);
        EXPECT_EQ(map().startNodeCoord, Vec2(3, 5));
        EXPECT_EQ(map().landingNodeCoord, Vec2(7, 2));
        // Only streams of version 1 carry the two generators that are checked after the loop.
        ASSERT_EQ(level.levelEditorObjectsList.size(), version == 1 ? 4U : 2U);
    }
    using enum FollowRocketScript::MoveMode;
    // Reads the map that the loop left open. The last form, 7, has version 1, so the generators
    // are there; for an object of another kind the cast to a reference would throw.
    const auto settingsOf = [](int i) {
        return dynamic_cast<RocketGeneratorSettings&>(*map().levelEditorObjectsList[i]);
    };
    EXPECT_EQ(settingsOf(0), (RocketGeneratorSettings{2.5f, 3, 0.4f, Speed, 0, 9, 1.5f, 30}));
    EXPECT_EQ(settingsOf(1), (RocketGeneratorSettings{4, 9999999, 0, Impulse, 0, 0, 2, 9999999}));
}

TEST_F(LegacyLevelTest, AWrittenStreamReadsBackInBothCellForms) {
    using namespace ProceduralLevelSerializerLegacy;
    constexpr std::size_t headerSize = 32;
    for (const bool noisy : {false, true}) {
        ASSERT_TRUE(openFile(LegacyStream::sample(1, false).file()));
        // Only the noisy round fills every third cell, row by row: 12 is column 2 in row 1. Such
        // scattered cells make the writer choose the other cell form.
        for (int i = 0; noisy && i < 100; i += 3)
            map().GetVoxel(i % 10, i / 10)->state = true;
        map().RefreshChunks();
        const std::string document = levelText(openLevel());

        const Bytes stream = SaveLevelLegacy(openLevel());
        // The byte right after the header names the cell form: `plainBits` for the noisy terrain,
        // something else for the untouched one. This makes sure that the loop really covers both
        // forms.
        EXPECT_EQ(stream.at(headerSize) == plainBits, noisy);
        ASSERT_TRUE(loadBytes(stream, forEdit, map()));
        EXPECT_EQ(levelText(openLevel()), document);
    }
}

TEST_F(LegacyLevelTest, DamagedStreamsAreRefusedAndChangeNothing) {
    const auto header = LegacyStream::header;
    const auto emptyLevel = [&](int version, IVec2 size, Vec2 start) {
        return header(version, size, start).put(Byte{4}, 0, 0);
    };
    const IVec2 ten(10);
    const Vec2 inside(3);
    const std::string& general = L::errorLoadingLevel;
    // The cases for a bad version or size consist of a header alone. They get their specific
    // message only if the header is checked before any cells are read; otherwise the missing data
    // would give the general one. A start at 10.5 lies outside the map of 10 cells, and the two
    // versions report it differently.
    const std::vector<std::pair<LegacyStream, std::string>> cases{
        {header(2, ten, inside), L::format(L::unknownLevelVersion, 2)},
        {header(1, {0, 10}, inside), L::mapSizeIsInadequate},
        {header(1, {1001, 10}, inside), L::mapSizeIsTooLarge},
        // Larger than the editor could save.
        {header(1, {600, 100}, inside), L::mapSizeIsTooLarge},
        {header(1, {400, 300}, inside), L::mapSizeIsTooLarge},
        {header(1, {1000, 1000}, inside), L::mapSizeIsTooLarge},
        {emptyLevel(1, ten, {10.5f, 3}), L::startOrLandingPositionsAreNotSet},
        {emptyLevel(0, ten, {10.5f, 3}), general},
        {emptyLevel(0, {21, 10}, inside), general},
        {header(0, ten, inside).put(Byte{1}, 0), general},
        {header(0, ten, inside).put(Byte{4}, -1, 0), general},
        {header(0, ten, inside).put(Byte{4}, 1, 0x7FFFFFFF, Byte{0}), general},
        {header(0, ten, inside).put(Byte{0}, 1, 0x7FFFFFFF, Byte{0}), general},
        {header(0, ten, inside).put(Byte{8}, 1, 1, Byte{100}), general},
        {emptyLevel(1, ten, inside).put(999999), general},
        {emptyLevel(1, ten, inside).put(1, std::uint16_t{6}, 0.f, 0.f, 0.f), general},
    };

    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    const ExpectedError logged("Error loading level. e = ");
    for (const auto& [stream, message] : cases) {
        SCOPED_TRACE(toBase64(stream.bytes));
        // Removes the message of the previous case, which could otherwise pass for the one
        // expected now.
        Toast::Hide(false);
        EXPECT_FALSE(paste(stream.text(), forPlay));
        EXPECT_EQ(Toast::currentText(), message);
        EXPECT_EQ(levelText(openLevel()), levelText(sampleLevel()));
    }

    EXPECT_FALSE(paste(emptyLevel(0, ten, Vec2(std::nanf(""))).text()));
    // A start at (-1, -1) in version 1 is not an error, unlike the one outside the map above: the
    // level opens without a start.
    ASSERT_TRUE(paste(emptyLevel(1, ten, {-1, -1}).put(1000000).text()));
    EXPECT_EQ(map().levelEditorObjectsList.size(), 1U) << "the landing alone";
}

TEST_F(LegacyLevelTest, TheTileSizeIsClampedAndNotANumberIsRefused) {
    constexpr std::size_t tileSizeAt = 8;
    // Marks a refusal in the table. No opened level can have this size, since the smallest is 2.
    constexpr float none = 0;
    const ExpectedError logged("Error loading level. e = TileSize is out of range");
    // Finite sizes are brought into the range from 2 to 8, so -3 becomes 2 and 20 becomes 8. NaN
    // and infinity are refused instead.
    for (const auto [tileSize, opened] : {std::pair(0.f, 2.f),
                                          {-3.f, 2.f},
                                          {1.f, 2.f},
                                          {5.5f, 5.5f},
                                          {20.f, 8.f},
                                          {std::nanf(""), none},
                                          {INFINITY, none}}) {
        SCOPED_TRACE(tileSize);
        LegacyStream stream = LegacyStream::sample(1, false);
        // Overwrites the tile size in a valid stream. `at` throws if the stream is too short to
        // hold the first byte.
        std::memcpy(&stream.bytes.at(tileSizeAt), &tileSize, sizeof tileSize);
        ASSERT_EQ(openFile(stream.file(), forEdit), opened != none);
        if (opened != none) {
            EXPECT_EQ(openLevel().TileSize, opened);
        }
    }
}

}  // namespace
}  // namespace tq
