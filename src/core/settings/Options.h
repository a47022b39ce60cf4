#pragma once

// The choices that the settings record holds. Settings files store `Language` and `Background` by name and the others
// by number, so neither names nor order may change.

namespace tq {

enum class Language { EN, RU, FR, DE, JA, CHsimplified, ESspain };

/// The world behind a level. `ExperimentalLightBackground` is the dark of the third chapter.
enum class Background { Earth, Mars, ExperimentalLightBackground, FourthChapter, EditorGenerator };

enum class ButtonPosition { BottomLeft, BottomRight, TopLeft, TopRight };
enum class TimerMode { OnReplays, Always, Never };
enum class Orientation {
    Auto,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoPortrait,
    AutoLandscape
};
enum class RocketSkin { UsualSkin, CosmicSkin, TelekineticSkin, RainbowSkin, AngelSkin, SteamSkin };
enum class GifRecordMode { Continuous, NonContinuous };
enum class LegDeployment { Auto, Manual, AutoAboveLandingSite };

}  // namespace tq
