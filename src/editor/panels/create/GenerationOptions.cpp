#include "editor/panels/create/GenerationOptions.h"

#include "core/hud/Toast.h"
#include "editor/panels/PanelWidgets.h"
#include "editor/panels/create/SizeSteps.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/EnumNames.h"
#include "platform/ui/controls/InputField.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

using enum GenerateMapPanelMode;

int wholeValue(const Ref<Slider>& slider) {
    return roundToInt(slider->value());
}

bool checkArea(int area, int most, Text& warning, std::string_view label) {
    warning.object().setActive(area > most);
    showValue(warning, label,
              fmt::format("{} ({} - {})", culture::grouped(area), firstLetterToUpper(L::max), culture::grouped(most)));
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
    for (const Ref<Slider>& slider : {RoomHorizontalSizeSlider, RoomVerticalSizeSlider, MapHorizontalSizeSlider,
                                      MapVerticalSizeSlider, RoomHorizontallyNumberSlider, RoomVerticallyNumberSlider,
                                      TileSizeSlider, InitialFillSlider, RocketGeneratorDifficultySlider})
        onSlide(*slider, *this, &GenerationOptions::readSliders);
    randomSeedInputField->onValueChanged.connect(*this, [this](const std::string& text) { map->seed = text; });
    onPress(*TileSizeHintButton, *this, [] { showHint(L::tileSizeHint); });
    onPress(*InitialFillHintButton, *this, [] { showHint(L::initialLevelFillHint); });
    onPress(*RandomizeSeedButton, *this, [this] { RandomizeSeedButtonTouched(); });
    GenerateMapButton->onClick.connect(*this, [this] { GenerateMapButtonTouched(); });
}

void GenerationOptions::onEnable() {
    GridWithItems->anchoredPosition.y = 0;
    if (generateMapPanelMode != RandomLevel)
        map->SetProceduralGenerationParameters();
    Init();
    ModeAfterGeneratingText->setText(firstLetterToUpper(L::modeAfterGeneratingLevel));
    SeedText->setText(firstLetterToUpper(L::seed) + ":");
    setLabel(*RandomizeSeedButton, L::randomizeSeed);
    setLabel(*GenerateMapButton, L::generateLevel);
}

void GenerationOptions::SetGenerateMapPanelMode(GenerateMapPanelMode mode) {
    if (!isNamedValue(mode))
        fail("generateMapPanelMode: {}", enumName(mode));
    generateMapPanelMode = mode;
    if (mode != RandomLevel) {
        setAllShown(AllElements, false);
        setAllShown(isProcedural() ? ProceduralLevelElements : EmptyLevelElements, true);
    }
}

void GenerationOptions::Init() {
    InitRoomSizeSliders();
    readSliders();
    RandomizeSeedButtonTouched();
}

int GenerationOptions::CalculateRoomSize(int roomSizeStep, int& chunkSize) const {
    const SizeSteps steps{map->RoomChunksDefaultSizes};
    chunkSize = steps.chunkSize(roomSizeStep);
    return steps.size(roomSizeStep);
}

void GenerationOptions::SetRoomSizeSliderLimits(Slider& slider, IVec2 limits) const {
    setUpSlider(slider, SizeSteps{map->RoomChunksDefaultSizes}.within(limits), slider.value());
}

void GenerationOptions::InitRoomSizeSliders() const {
    const auto setUpSize = [this, steps = SizeSteps{map->RoomChunksDefaultSizes}](Slider& slider, IVec2 limits, int size) {
        SetRoomSizeSliderLimits(slider, limits);
        slider.setValueWithoutNotify(float(steps.nearest(size, steps.within(limits))));
    };
    setUpSize(*RoomHorizontalSizeSlider, map->RoomSizeXLimits, map->RoomSizeXDefaultSize);
    setUpSize(*RoomVerticalSizeSlider, map->RoomSizeYLimits, map->RoomSizeYDefaultSize);
    setUpSize(*MapHorizontalSizeSlider, map->MapSizeXLimits, map->MapSizeXDefaultSize);
    setUpSize(*MapVerticalSizeSlider, map->MapSizeYLimits, map->MapSizeYDefaultSize);
    setUpSlider(*RoomHorizontallyNumberSlider, map->RoomNumbersXLimits, float(map->RoomSizeXDefaultNumbers));
    setUpSlider(*RoomVerticallyNumberSlider, map->RoomNumbersYLimits, float(map->RoomSizeYDefaultNumbers));
    setUpSlider(*TileSizeSlider, map->TileSizeLimits, map->TileSize);
    setUpSlider(*InitialFillSlider, {0, 100}, float(map->randomFillPercent));
    setUpSlider(*RocketGeneratorDifficultySlider, map->RocketGeneratorDifficultyLimits,
                float(map->RocketGeneratorDifficultyDefault));
}

void GenerationOptions::readSliders() {
    IVec2 roomChunk;
    IVec2 mapChunk;
    RoomResolutionXSize = CalculateRoomSize(wholeValue(RoomHorizontalSizeSlider), roomChunk.x);
    RoomResolutionYSize = CalculateRoomSize(wholeValue(RoomVerticalSizeSlider), roomChunk.y);
    MapResolutionXSize = CalculateRoomSize(wholeValue(MapHorizontalSizeSlider), mapChunk.x);
    MapResolutionYSize = CalculateRoomSize(wholeValue(MapVerticalSizeSlider), mapChunk.y);
    ChunkXSize = isProcedural() ? roomChunk.x : mapChunk.x;
    ChunkYSize = isProcedural() ? roomChunk.y : mapChunk.y;
    RoomXNumber = wholeValue(RoomHorizontallyNumberSlider);
    RoomYNumber = wholeValue(RoomVerticallyNumberSlider);
    TileSize = wholeValue(TileSizeSlider);
    InitialFill = wholeValue(InitialFillSlider);
    RocketGeneratorDifficulty = wholeValue(RocketGeneratorDifficultySlider);
    showValues();
    CheckAcceptableRoomAndMapSize();
}

void GenerationOptions::showValues() const {
    using std::to_string;
    showValue(*RoomXSizeText, L::roomHorizontalSize, to_string(RoomResolutionXSize));
    showValue(*RoomYSizeText, L::roomVerticalSize, to_string(RoomResolutionYSize));
    showValue(*MapXSizeText, L::levelHorizontalSize, to_string(MapResolutionXSize));
    showValue(*MapYSizeText, L::levelVerticalSize, to_string(MapResolutionYSize));
    showValue(*RoomXNumberText, L::roomsHorizontally, to_string(RoomXNumber));
    showValue(*RoomYNumberText, L::roomsVertically, to_string(RoomYNumber));
    showValue(*TileSizeText, L::tileSize, to_string(TileSize));
    showValue(*InitialFillText, L::initialLevelFill, to_string(InitialFill) + "%");
    showValue(*RocketGeneratorDifficultyText, L::gradationOfTheNumberOfRocketGenerators,
              to_string(RocketGeneratorDifficulty));
}

bool GenerationOptions::CheckRoomSize() const {
    return checkArea(RoomResolutionXSize * RoomResolutionYSize, map->RoomMaxSize, *MaxRoomSizeText, L::roomSize);
}

bool GenerationOptions::CheckMapSize() const {
    const int area = isProcedural() ? RoomXNumber * RoomYNumber * RoomResolutionXSize * RoomResolutionYSize
                                    : MapResolutionXSize * MapResolutionYSize;
    return generateMapPanelMode == RandomLevel || checkArea(area, map->MapMaxSize, *MaxMapSizeText, L::levelSize);
}

bool GenerationOptions::CheckAcceptableRoomAndMapSize() const {
    const bool roomFits = !isProcedural() || CheckRoomSize();
    return CheckMapSize() && roomFits;
}

void GenerationOptions::RandomizeSeedButtonTouched() const {
    map->RandomizeSeed();
    randomSeedInputField->setTextWithoutNotify(map->seed);
}

void GenerationOptions::SetMapValues() const {
    map->voxelResolutionX = ChunkXSize;
    map->voxelResolutionY = ChunkYSize;
    map->TileSize = float(TileSize);
    if (generateMapPanelMode == RandomLevel)
        return;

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
    constexpr std::array builds{Build::CreateEmptyLevel, Build::GenerateProceduralLevel, Build::GenerateRandomLevel};
    const bool forPlay = isProcedural() && modeAfterGeneration == ModeAfterGeneration::Play;
    game().ToolCanvas->LoadLevelEditorGenerator(
        game().generatorEditorLastLevelId,
        forPlay ? ScreenType::EditorGeneratorPlayScreen : ScreenType::EditorGeneratorEditScreen,
        builds.at(static_cast<std::size_t>(generateMapPanelMode)));
}

}  // namespace tq
