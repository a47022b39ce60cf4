/*
 * Gathers the options for an empty, procedural or random level, checks its size and starts its
 * generation. The pairs from sliderHandlers are used twice: awake connects them, and Init calls
 * each handler directly. The generate button checks the areas, writes the options into the map and
 * only then asks the tool canvas to load the generator. The panel mode decides which elements
 * show, which checks apply and which values are written.
 */
#include "editor/panels/create/GenerationOptions.h"

#include "core/hud/Toast.h"
#include "editor/panels/PanelWidgets.h"

#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/EnumNames.h"
#include "platform/ui/controls/InputField.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

using enum GenerateMapPanelMode;

bool checkArea(int area, int most, Text& warning, std::string_view label) {
    // An area equal to the maximum still passes. With a maximum of 4000, an area of 4000 hides the
    // warning and 4001 shows it; the text is rewritten in both cases.
    warning.object().setActive(area > most);
    showValue(
        warning, label,
        L::parenthesized(culture::grouped(area), L::labelled(firstLetterToUpper(L::max), culture::grouped(most))));
    return area <= most;
}

}  // namespace

void GenerationOptions::fields(Fields& f) {
    FIELDS(f, map, GridWithItems, AllElements, EmptyLevelElements, ProceduralLevelElements);
    FIELDS(f, RoomHorizontalSizeSlider, RoomVerticalSizeSlider, MapHorizontalSizeSlider, MapVerticalSizeSlider,
           RoomHorizontallyNumberSlider, RoomVerticallyNumberSlider, TileSizeSlider, InitialFillSlider,
           RocketGeneratorDifficultySlider);
    FIELDS(f, RoomXSizeText, RoomYSizeText, MapXSizeText, MapYSizeText, RoomXNumberText, RoomYNumberText, TileSizeText,
           InitialFillText, RocketGeneratorDifficultyText);
    FIELDS(f, MaxRoomSizeText, MaxMapSizeText, SeedText, ModeAfterGeneratingText, TileSizeHintButton,
           InitialFillHintButton, RandomizeSeedButton, GenerateMapButton, randomSeedInputField);
}

void GenerationOptions::awake() {
    for (const auto& [slider, handler] : sliderHandlers())
        onSlide(*slider, *this, handler);
    randomSeedInputField->onValueChanged.connect(
        *this, [this](const std::string&) { RandomizeSeedInputFieldOnValueChanged(); });
    onPress(*this, *TileSizeHintButton, TileSizeHintButtonTouched);
    onPress(*this, *InitialFillHintButton, InitialFillHintButtonTouched);
    onPress(*this, *RandomizeSeedButton, [this] { RandomizeSeedButtonTouched(); });
    GenerateMapButton->onClick.connect(*this, [this] { GenerateMapButtonTouched(); });
}

void GenerationOptions::onEnable() {
    GridWithItems->anchoredPosition.y = 0;
    // For a random level the map's generation parameters are left as they are.
    if (generateMapPanelMode != RandomLevel)
        map->SetProceduralGenerationParameters();
    Init();
    ModeAfterGeneratingText->setText(firstLetterToUpper(L::modeAfterGeneratingLevel));
    SeedText->setText(L::format(L::labelForm, firstLetterToUpper(L::seed)));
    setLabel(*RandomizeSeedButton, L::randomizeSeed);
    setLabel(*GenerateMapButton, L::generateLevel);
}

void GenerationOptions::SetGenerateMapPanelMode(GenerateMapPanelMode mode) {
    // Checked before it is stored, because the mode's number later serves as an array index.
    if (!isNamedValue(mode))
        fail("generateMapPanelMode: {}", enumName(mode));
    generateMapPanelMode = mode;
    if (mode != RandomLevel) {
        // All are hidden before one list is shown, so an element that belongs to both lists ends
        // up visible.
        setAllShown(AllElements, false);
        setAllShown(isProcedural() ? ProceduralLevelElements : EmptyLevelElements, true);
    }
}

void GenerationOptions::Init() {
    InitRoomSizeSliders();
    // Once the sliders are initialised, each handler is run by hand, as if its slider had moved.
    for (const auto& [slider, handler] : sliderHandlers())
        std::invoke(handler, *this);
    RandomizeSeedButtonTouched();
}

bool GenerationOptions::CheckRoomSize() const {
    return checkArea(RoomResolutionXSize * RoomResolutionYSize, map->RoomMaxSize, *MaxRoomSizeText, L::roomSize);
}

bool GenerationOptions::CheckMapSize() const {
    // Four by three rooms of 20 by 10 make an area of 4 * 3 * 20 * 10 = 2400.
    const int area = isProcedural() ? RoomXNumber * RoomYNumber * RoomResolutionXSize * RoomResolutionYSize
                                    : MapResolutionXSize * MapResolutionYSize;
    return generateMapPanelMode == RandomLevel || checkArea(area, map->MapMaxSize, *MaxMapSizeText, L::levelSize);
}

bool GenerationOptions::CheckAcceptableRoomAndMapSize() const {
    // The room check is run first and its result kept, so that a failed check of one size does not
    // stop the other's warning from being updated.
    const bool roomFits = !isProcedural() || CheckRoomSize();
    return CheckMapSize() && roomFits;
}

void GenerationOptions::RandomizeSeedButtonTouched() const {
    map->RandomizeSeed();
    SetRandomSeedInputField();
}

void GenerationOptions::SetRandomSeedInputField() const {
    // Set without notifying, or the field's handler would write the same seed back into the map.
    randomSeedInputField->setTextWithoutNotify(map->seed);
}

void GenerationOptions::RandomizeSeedInputFieldOnValueChanged() const {
    map->seed = randomSeedInputField->text();
}

void GenerationOptions::TileSizeHintButtonTouched() {
    showHint(L::tileSizeHint);
}

void GenerationOptions::InitialFillHintButtonTouched() {
    showHint(L::initialLevelFillHint);
}

void GenerationOptions::SetMapValues() const {
    map->voxelResolutionX = ChunkXSize;
    map->voxelResolutionY = ChunkYSize;
    map->TileSize = float(TileSize);
    if (generateMapPanelMode == RandomLevel)
        return;

    // The map is measured in chunks: four rooms of 20 with chunks of 8 give 80 / 8 = 10. The
    // division is between whole numbers and drops a remainder, so 84 would also give 10.
    map->chunkResolutionX = (isProcedural() ? RoomXNumber * RoomResolutionXSize : MapResolutionXSize) / ChunkXSize;
    map->chunkResolutionY = (isProcedural() ? RoomYNumber * RoomResolutionYSize : MapResolutionYSize) / ChunkYSize;
    if (isProcedural()) {
        map->SetProceduralMinPassageWidthAndRoomHoleWidth();
        map->roomResolutionX = RoomResolutionXSize;
        map->roomResolutionY = RoomResolutionYSize;
        map->randomFillPercent = InitialFill;
        map->rocketGeneratorDifficulty = RocketGeneratorDifficulty;
    }
}

void GenerationOptions::GenerateMapButtonTouched() const {
    if (!CheckAcceptableRoomAndMapSize()) {
        Toast::Show(L::cannotGenerateLevelUnnacteptableSize);
        return;
    }
    SetMapValues();

    using Build = ToolCanvasScript::EditorMode;
    // Indexed by the panel mode, so the order must match GenerateMapPanelMode.
    constexpr std::array builds{Build::CreateEmptyLevel, Build::GenerateProceduralLevel, Build::GenerateRandomLevel};
    // Only a procedural level can open for play; the other kinds open in the edit screen whatever
    // mode is stored.
    const bool forPlay = isProcedural() && modeAfterGeneration == ModeAfterGeneration::Play;
    game().ToolCanvas->LoadLevelEditorGenerator(game().generatorEditorLastLevelId,
                                                forPlay ? ScreenType::EditorGeneratorPlayScreen
                                                        : ScreenType::EditorGeneratorEditScreen,
                                                builds.at(static_cast<std::size_t>(generateMapPanelMode)));
}

}  // namespace tq
