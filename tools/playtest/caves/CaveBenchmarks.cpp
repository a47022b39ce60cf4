/*
 * Registers the benchmarks that time generating, saving, loading, drawing and editing caves and
 * opening long level lists, and those that rate how flyable generated levels are. The state they
 * work on lives in the running game: options are written into the editor map, opening a level acts
 * on them, and a save takes the level that is then open. The order of calls therefore matters, and
 * one measurement often starts from what the one before it left behind. Most timings go through
 * medianMilliseconds, which keeps the preparation of each round out of the figure.
 */
#include "levelfiles/ProceduralLevelSerializer.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/system/Files.h"
#include "playtest/Progress.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/caves/CaveSurvey.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

using enum ScreenType;

constexpr int repeats = 5;

/// The largest level there is: 400 by 250 voxels.
const CaveOptions largestCave{.seed = "bench", .rooms = {5, 5}, .roomSize = {80, 50}};

// Ends the benchmark when a level is refused, so that no figure is taken from a level that is not
// there.
void openOrFail(ScreenType screen, EditorLevelMode mode, int slotId = 0) {
    if (!openEditorLevel(screen, mode, slotId))
        fail("the cave did not open");
}

void generateLargestCave() {
    largestCave.apply();
    openOrFail(EditorGeneratorEditScreen, EditorLevelMode::GenerateProceduralLevel);
}

/// Leaves a grid of another size, so that no chunk of the next level is there already.
void clearMap(Driver& driver) {
    // The default options make one room of 30 by 30 voxels, against 400 by 250 in the largest
    // cave.
    CaveOptions().apply();
    openOrFail(EditorGeneratorEditScreen, EditorLevelMode::CreateEmptyLevel);
    driver.runFrames(1);
}

// Calls both functions in turn, five times, and times the action alone. The preparation has to
// bring back the state that the action starts from, or later rounds would measure something else
// than the first.
double medianMilliseconds(const std::function<void()>& prepare, const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        prepare();
        times.push_back(millisecondsFor(action));
    }
    return percentile(times, 0.5);
}

const Benchmark levelFiles("cave_generate_ms cave_save_ms cave_load_ms", [](const Bench&) {
    Driver driver;
    Bench::report("cave_generate_ms", medianMilliseconds([&] { clearMap(driver); }, generateLargestCave));

    const auto save = [] { game().proceduralLevelSerializer->Save(ProceduralLevelSerializer::Mode::File); };
    // Nothing needs preparing: each round saves the cave that the last round of generation left
    // open.
    Bench::report("cave_save_ms", medianMilliseconds([] {}, save));

    // With the first frame, in which the physics takes in the colliders.
    const auto load = [&driver, slotId = game().generatorEditorLastLevelId] {
        // The slot id was read when this lambda was made, after the saves, so the empty levels
        // that clearMap opens between rounds cannot change it.
        openOrFail(EditorGeneratorPlayScreen, EditorLevelMode::LoadLevel, slotId);
        driver.runFrames(1);
    };
    Bench::report("cave_load_ms", medianMilliseconds([&] { clearMap(driver); }, load));
});

const Benchmark editing("cave_stroke_ms cave_overview_frame_ms", [](const Bench&) {
    Driver driver;
    generateLargestCave();
    VoxelMap& map = editorMap();

    driver.setDrawing(true);
    // These ten frames pass untimed, which keeps the first draws after generation out of the
    // overview figure.
    driver.runFrames(10);
    Bench::report("cave_overview_frame_ms", percentile(frameTimes(driver, [&] { driver.runSeconds(2); }), 0.5));

    map.BrushDiameter = float(map.BrushDiameterLimits.y);
    Random random(1);
    std::vector<double> strokes;
    for (int i = 0; i < 200; ++i) {
        map.fillTypeIndex = i % 2;
        const Vec2 point = 2.f * Vec2{map.halfSizeX * random.value(), map.halfSizeY * random.value()};
        // A stroke's time includes refreshing the chunks that it flagged, not just changing the
        // voxels.
        strokes.push_back(millisecondsFor([&] {
            map.EditVoxels(point);
            map.RefreshFlaggedChunks();
        }));
    }
    // The slow end counts here, not the median: of 200 strokes, about ten take longer than the
    // reported time.
    Bench::report("cave_stroke_ms", percentile(strokes, 0.95));
});

const Benchmark slotList("slot_list_200_ms", [](const Bench&) {
    constexpr int levels = 200;
    Driver driver;
    for (int i = 0; i < levels; ++i) {
        // The seeds "0" to "199" make the levels differ, so that each save can get a slot of its
        // own; the check at the end relies on that.
        CaveOptions{.seed = std::to_string(i), .rooms = {3, 2}}.apply();
        openOrFail(EditorGeneratorEditScreen, EditorLevelMode::GenerateProceduralLevel);
        game().proceduralLevelSerializer->Save(ProceduralLevelSerializer::Mode::File);
        driver.runFrames(1);
    }
    setProgress(ToolCanvasScript::numberOfLevelsShouldBeCompletedForLevelEditorGenerator());
    ToolCanvasScript& menus = *game().ToolCanvas;
    editorMap().isAutosave = false;
    menus.ReturnToLevelsEditorGeneratorScreen();

    // Used as the untimed preparation: the list is already up when the first round begins, and
    // each round ends with it open again, so it has to be left before it can be opened.
    const auto leave = [&] {
        menus.BackButtonTouched();
        driver.runFrames(1);
    };
    // With the first frame, in which the rows are laid out and drawn.
    const auto open = [&] {
        menus.LevelEditorGeneratorButtonTouched(true);
        driver.runFrames(1);
    };
    driver.setDrawing(true);
    Bench::report("slot_list_200_ms", medianMilliseconds(leave, open));
    // A list with missing or extra rows would give a time for the wrong amount of work, so the
    // count must match exactly.
    if (std::ssize(menus.LevelEditorSlotHashCodeAndFileInfoDict) != levels)
        fail("the list has {} levels", menus.LevelEditorSlotHashCodeAndFileInfoDict.size());
});

/// Copies of one six-room cave, each under a name of its own, so that every file has a slot of its own.
void fillLevelFolder(Driver& driver, int levels) {
    CaveOptions{.seed = "many", .rooms = {3, 2}}.apply();
    openOrFail(EditorGeneratorEditScreen, EditorLevelMode::GenerateProceduralLevel);
    game().proceduralLevelSerializer->Save(ProceduralLevelSerializer::Mode::File);
    driver.runFrames(1);
    const auto& slots = game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict;
    // A copy of the path, which is still needed after this table entry has served its purpose.
    const std::filesystem::path first = slots.at(game().generatorEditorLastLevelId);
    const std::string text = files::read(first);
    // The original goes, so that only the numbered copies remain and the later count comes out as
    // exactly `levels`.
    std::filesystem::remove(first);
    // The place just behind the closing tag, where the name is inserted. The tag has 7 characters,
    // so one that starts at 100 gives 107.
    const std::size_t nameEnd = text.find("</SVer>") + std::string_view("</SVer>").size();
    for (int i = 0; i < levels; ++i) {
        // Padded to five digits, from Cave00000 to Cave01999 for 2000 levels. The same name goes
        // into the file name and into the text.
        const std::string name = fmt::format("Cave{:05}", i);
        files::write(ProceduralLevelSerializer::getPath(name + ".lvl"),
                     fmt::format("{}\n  <Name>{}</Name>{}", text.substr(0, nameEnd), name, text.substr(nameEnd)),
                     files::WaitForDisk::No);
    }
}

const Benchmark manyLevels("slot_list_2000_ms slot_list_2000_frame_ms slot_list_2000_edit_back_ms", [](const Bench&) {
    constexpr int levels = 2000;
    Driver driver;
    fillLevelFolder(driver, levels);
    setProgress(ToolCanvasScript::numberOfLevelsShouldBeCompletedForLevelEditorGenerator());
    ToolCanvasScript& menus = *game().ToolCanvas;
    editorMap().isAutosave = false;
    menus.ReturnToLevelsEditorGeneratorScreen();
    // Autosave is off only for the first return to the list; the round trips measured at the end
    // need it on.
    editorMap().isAutosave = true;
    driver.setDrawing(true);

    const auto open = [&] {
        menus.LevelEditorGeneratorButtonTouched(true);
        driver.runFrames(1);
    };
    const auto leave = [&] {
        menus.BackButtonTouched();
        driver.runFrames(1);
    };
    Bench::report("slot_list_2000_ms", medianMilliseconds(leave, open));
    if (std::ssize(menus.LevelEditorSlotHashCodeAndFileInfoDict) != levels)
        fail("the list has {} levels", menus.LevelEditorSlotHashCodeAndFileInfoDict.size());
    open();
    Bench::report("slot_list_2000_frame_ms", percentile(frameTimes(driver, [&] { driver.runSeconds(1); }), 0.5));

    // The edit button of a row in the middle, and back with the autosave that is on by default.
    const auto editAndBack = [&] {
        const auto& slots = menus.LevelEditorSlotHashCodeAndFileInfoDict;
        // Entry 1000 of 2000 in the table's own order. The id is copied out, so it stays valid
        // whatever happens to the table while the level is open.
        const int slotId = std::next(slots.begin(), levels / 2)->first;
        if (!menus.LoadLevelEditorGenerator(slotId, EditorGeneratorEditScreen, EditorLevelMode::LoadLevel))
            fail("the level did not open");
        driver.runFrames(1);
        menus.BackButtonTouched();
        driver.runFrames(1);
    };
    // Each round ends with the back button, which leaves the list ready for the next one, so there
    // is nothing to prepare.
    Bench::report("slot_list_2000_edit_back_ms", medianMilliseconds([] {}, editAndBack));
});

const Benchmark flyable("flyable_one_room_percent flyable_six_rooms_percent flyable_random_percent", [](const Bench&) {
    constexpr int tries = 200;
    // Not passed on, but it must outlive the counts below, which work on the map of the running
    // game.
    const Driver driver;
    Bench::report("flyable_one_room_percent", 100.0 * countFlyableCaves({}, tries) / tries);
    Bench::report("flyable_six_rooms_percent", 100.0 * countFlyableCaves({.rooms = {3, 2}}, tries) / tries);
    Bench::report("flyable_random_percent", 100.0 * countFlyableRandomLevels(tries) / tries);
});

const Benchmark flights("pilot_cave_wins_of_20 safe_cave_start_percent", [](const Bench& bench) {
    Driver driver;
    const auto caveNumber = [](int i) {
        // Even numbers give one room and odd ones six: 0 is a single room with seed "0", 1 is 3 by
        // 2 rooms with seed "1". Twenty flights thus cover ten of each.
        return CaveOptions{.seed = std::to_string(i), .rooms = i % 2 ? IVec2(3, 2) : IVec2(1, 1)};
    };
    int wins = 0;
    for (int i = 0; i < 20; ++i) {
        CaveOptions cave = caveNumber(i);
        // The pilot flies at gradation 0, while the idle runs below keep the default of 1, so a
        // cave number does not stand for the same options in both loops.
        cave.gradation = 0;
        const FlightResult flight = flyThroughCave(driver, cave);
        wins += flight.won;
        if (bench.detailed)
            fmt::print(stderr, "cave {} {}\n", i, flight.summary());
    }
    Bench::report("pilot_cave_wins_of_20", wins);

    constexpr int caves = 200;
    constexpr float patience = 10;
    int safe = 0;
    for (int i = 0; i < caves; ++i) {
        // The limit lies a second beyond the patience: a rocket that outlasts the run returns
        // about 11, well clear of the 10 it is compared with, so rounding at the limit cannot
        // count as a crash.
        const float survived = secondsSurvivedIdle(driver, caveNumber(i), patience + 1);
        safe += survived >= patience;
        if (bench.detailed && survived < patience)
            fmt::print(stderr, "cave {} is safe for {:.1f} s\n", i, survived);
    }
    Bench::report("safe_cave_start_percent", 100.0 * safe / caves);
});

}  // namespace
}  // namespace tq
