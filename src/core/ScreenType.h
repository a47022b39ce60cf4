#pragma once

namespace tq {

enum class ScreenType {
    MainMenuScreen,
    LevelPacksScreen,
    LevelsScreen,
    LevelsEditorGeneratorScreen,
    LevelsEditorGeneratorHintScreen,
    PlayScreen,
    EditorGeneratorPlayScreen,
    EditorGeneratorEditScreen,
    EditorGeneratorLevelCreateScreen,
    EditorGeneratorCreateOptionsLevelScreen,
    SettingsScreen,
    AboutScreen,
    PlayPausedScreen = 13,  ///< No screen has the value 12.
    EditorGeneratorPlayPausedScreen,
    RateGameScreen,
    WorkshopScreen,
    GifRecorderScreen,
    ConsentPersonalizedAdsScreen,
};

/// The two screens on which the player flies.
constexpr bool isPlayScreen(ScreenType screen) {
    return screen == ScreenType::PlayScreen || screen == ScreenType::EditorGeneratorPlayScreen;
}

}  // namespace tq
