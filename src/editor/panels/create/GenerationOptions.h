#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class InputField;
class RectTransform;
class Slider;
class Text;
class VoxelMap;

enum class GenerateMapPanelMode { EmptyLevel, ProceduralLevel, RandomLevel };

/// What both forms of the options panel share: the settings of a new level, their checks, and the build.
/// Every showing starts from the map's defaults and a new seed. Sizes are in voxels.
class GenerationOptions : public Component {
public:
    enum class ModeAfterGeneration { Play, Edit };

    GenerateMapPanelMode generateMapPanelMode = GenerateMapPanelMode::EmptyLevel;
    ModeAfterGeneration modeAfterGeneration = ModeAfterGeneration::Edit;  ///< Of a procedural level.

    // As the sliders have them.
    int MapResolutionXSize = 0, MapResolutionYSize = 0;
    int RoomResolutionXSize = 0, RoomResolutionYSize = 0;
    int RoomXNumber = 0, RoomYNumber = 0;
    int ChunkXSize = 0, ChunkYSize = 0;  ///< Of the rooms in a procedural level, else of the level.
    int TileSize = 0;
    int InitialFill = 0;  ///< Percent.
    int RocketGeneratorDifficulty = 0;

    Ref<VoxelMap> map;
    Ref<Slider> RoomHorizontalSizeSlider, RoomVerticalSizeSlider, MapHorizontalSizeSlider, MapVerticalSizeSlider,
        RoomHorizontallyNumberSlider, RoomVerticallyNumberSlider, TileSizeSlider, InitialFillSlider,
        RocketGeneratorDifficultySlider;
    Ref<Text> RoomXSizeText, RoomYSizeText, MapXSizeText, MapYSizeText, RoomXNumberText, RoomYNumberText, TileSizeText,
        InitialFillText, RocketGeneratorDifficultyText;
    Ref<Text> MaxRoomSizeText, MaxMapSizeText, SeedText, ModeAfterGeneratingText;
    Ref<Button> TileSizeHintButton, InitialFillHintButton, RandomizeSeedButton, GenerateMapButton;
    Ref<InputField> randomSeedInputField;
    Ref<RectTransform> GridWithItems;
    std::vector<Ref<SceneObject>> AllElements, EmptyLevelElements, ProceduralLevelElements;

    /// Before the panel is shown.
    void SetGenerateMapPanelMode(GenerateMapPanelMode mode);
    void Init();

    // Each shows or hides its warning.
    bool CheckRoomSize() const;
    bool CheckMapSize() const;
    bool CheckAcceptableRoomAndMapSize() const;

    void RandomizeSeedButtonTouched() const;
    void SetRandomSeedInputField() const;
    void RandomizeSeedInputFieldOnValueChanged() const;
    static void TileSizeHintButtonTouched();
    static void InitialFillHintButtonTouched();
    void SetMapValues() const;
    void GenerateMapButtonTouched() const;

    void fields(Fields& f) override;

    // The sliders: GenerationOptionsSliders.cpp

    /// Gives all of them their ranges and the map's defaults, and tells no handler.
    void InitRoomSizeSliders() const;
    void SetRoomSizeSliderLimits(Slider& slider, IVec2 limits) const;

    /// The size that a step of a size slider stands for.
    int CalculateRoomSize(int roomSizeStep, int& chunkSize) const;

    // Each takes its slider's value, and shows it.
    void SetRoomHorizontalSizeSlider();
    void SetRoomVerticalSizeSlider();
    void SetMapHorizontalSizeSlider();
    void SetMapVerticalSizeSlider();
    void SetRoomHorizontalNumbersSlider();
    void SetRoomVerticalNumbersSlider();
    void SetTileSizeSlider();
    void SetInitialFillSlider();
    void SetRocketGeneratorDifficultySlider();

    void SetInitialFillText() const;

protected:
    void awake() override;
    void onEnable() override;

private:
    using SliderHandler = std::pair<Ref<Slider>, void (GenerationOptions::*)()>;

    bool isProcedural() const { return generateMapPanelMode == GenerateMapPanelMode::ProceduralLevel; }
    std::vector<SliderHandler> sliderHandlers() const;
    int sizeOn(const Slider& slider, bool decidesChunk, int& chunkSize) const;
};

}  // namespace tq
