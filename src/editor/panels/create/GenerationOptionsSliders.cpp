/*
 * Reads the panel's sliders into the settings and writes each value into its label. Size sliders
 * hold step numbers, which SizeSteps turns into a chunk side and a size in voxels; the others hold
 * the value itself. InitRoomSizeSliders sets only ranges and positions, so the handlers listed by
 * sliderHandlers have to run after it before fields and labels match the sliders. The handlers of
 * sizes and room counts end by repeating the check of the whole combination.
 */
#include "editor/panels/PanelWidgets.h"
#include "editor/panels/create/GenerationOptions.h"
#include "editor/panels/create/SizeSteps.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// Hands the value back so that a handler can store and show it in one statement, and the label
// cannot differ from the setting.
int shown(int value, Text& text, std::string_view label) {
    showValue(text, label, std::to_string(value));
    return value;
}

// Slider values are floats, but steps go into a remainder and a shift, and must be whole.
int wholeValue(const Slider& slider) {
    return roundToInt(slider.value());
}

}  // namespace

// If the handlers are run in this order, the size check sees old values for the sliders still to
// come; it judges the full new set from the sixth entry on.
std::vector<GenerationOptions::SliderHandler> GenerationOptions::sliderHandlers() const {
    using Self = GenerationOptions;
    return {{RoomHorizontalSizeSlider, &Self::SetRoomHorizontalSizeSlider},
            {RoomVerticalSizeSlider, &Self::SetRoomVerticalSizeSlider},
            {RoomHorizontallyNumberSlider, &Self::SetRoomHorizontalNumbersSlider},
            {RoomVerticallyNumberSlider, &Self::SetRoomVerticalNumbersSlider},
            {MapHorizontalSizeSlider, &Self::SetMapHorizontalSizeSlider},
            {MapVerticalSizeSlider, &Self::SetMapVerticalSizeSlider},
            {TileSizeSlider, &Self::SetTileSizeSlider},
            {InitialFillSlider, &Self::SetInitialFillSlider},
            {RocketGeneratorDifficultySlider, &Self::SetRocketGeneratorDifficultySlider}};
}

// With chunk sides 8 to 15, step 10 gives chunk side 10 and size 20: eight sides make one round,
// and the second round doubles them. The size is thus a whole number of chunks.
int GenerationOptions::CalculateRoomSize(int roomSizeStep, int& chunkSize) const {
    const SizeSteps steps{map->RoomChunksDefaultSizes};
    chunkSize = steps.chunkSize(roomSizeStep);
    return steps.size(roomSizeStep);
}

// Passes the slider's own value back in, because only the range is meant to change. Limits are in
// voxels, while the slider counts steps.
void GenerationOptions::SetRoomSizeSliderLimits(Slider& slider, IVec2 limits) const {
    setUpSlider(slider, SizeSteps{map->RoomChunksDefaultSizes}.within(limits), slider.value());
}

void GenerationOptions::InitRoomSizeSliders() const {
    const auto setUpSize = [this, steps = SizeSteps{map->RoomChunksDefaultSizes}](Slider& slider, IVec2 limits,
                                                                                  int size) {
        SetRoomSizeSliderLimits(slider, limits);
        // The default is matched within the same steps as the range. With chunk sides 8 to 15 and
        // limits that hold both sizes, a default of 17 lies between 16 and 18 and becomes 18, at
        // step 9.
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

// One pair of sliders decides the chunk: the rooms' in a procedural level, the level's otherwise.
// The other pair writes to a dummy, or the slider moved last would overwrite the chunk size.
int GenerationOptions::sizeOn(const Slider& slider, bool decidesChunk, int& chunkSize) const {
    int unused = 0;
    return CalculateRoomSize(wholeValue(slider), decidesChunk ? chunkSize : unused);
}

// The mode is read at each call, so after a change of mode ChunkXSize keeps its old value until
// the slider that now decides it is handled.
void GenerationOptions::SetRoomHorizontalSizeSlider() {
    RoomResolutionXSize =
        shown(sizeOn(*RoomHorizontalSizeSlider, isProcedural(), ChunkXSize), *RoomXSizeText, L::roomHorizontalSize);
    CheckAcceptableRoomAndMapSize();
}

void GenerationOptions::SetRoomVerticalSizeSlider() {
    RoomResolutionYSize =
        shown(sizeOn(*RoomVerticalSizeSlider, isProcedural(), ChunkYSize), *RoomYSizeText, L::roomVerticalSize);
    CheckAcceptableRoomAndMapSize();
}

void GenerationOptions::SetMapHorizontalSizeSlider() {
    MapResolutionXSize =
        shown(sizeOn(*MapHorizontalSizeSlider, !isProcedural(), ChunkXSize), *MapXSizeText, L::levelHorizontalSize);
    CheckAcceptableRoomAndMapSize();
}

void GenerationOptions::SetMapVerticalSizeSlider() {
    MapResolutionYSize =
        shown(sizeOn(*MapVerticalSizeSlider, !isProcedural(), ChunkYSize), *MapYSizeText, L::levelVerticalSize);
    CheckAcceptableRoomAndMapSize();
}

void GenerationOptions::SetRoomHorizontalNumbersSlider() {
    RoomXNumber = shown(wholeValue(*RoomHorizontallyNumberSlider), *RoomXNumberText, L::roomsHorizontally);
    CheckAcceptableRoomAndMapSize();
}

void GenerationOptions::SetRoomVerticalNumbersSlider() {
    RoomYNumber = shown(wholeValue(*RoomVerticallyNumberSlider), *RoomYNumberText, L::roomsVertically);
    CheckAcceptableRoomAndMapSize();
}

void GenerationOptions::SetTileSizeSlider() {
    TileSize = shown(wholeValue(*TileSizeSlider), *TileSizeText, L::tileSize);
}

void GenerationOptions::SetInitialFillSlider() {
    InitialFill = wholeValue(*InitialFillSlider);
    SetInitialFillText();
}

void GenerationOptions::SetInitialFillText() const {
    showValue(*InitialFillText, L::initialLevelFill, culture::percent(InitialFill));
}

void GenerationOptions::SetRocketGeneratorDifficultySlider() {
    RocketGeneratorDifficulty = shown(wholeValue(*RocketGeneratorDifficultySlider), *RocketGeneratorDifficultyText,
                                      L::gradationOfTheNumberOfRocketGenerators);
}

}  // namespace tq
