/*
 * Changes resolution, antialiasing, full screen and vertical sync, and applies each change at
 * once. A touch updates the record in `game().global`, passes the setting on and calls
 * showRecord(), which redraws the controls. The size in pixels and the full-screen box come from
 * display() instead, so update() refreshes them as well. applyAntialiasing() and
 * changeResolution() are static and redraw nothing themselves.
 */
#include "menus/settings/GraphicsPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Fields.h"
#include "platform/system/Display.h"
#include "platform/text/Culture.h"
#include "platform/ui/controls/Slider.h"

namespace tq {
namespace {

// In percent, and also the worth of one slider unit: 50 % is slider value 10 and 100 % is 20.
constexpr int resolutionStep = 5;
constexpr int lowestResolution = 50;
constexpr int fullResolution = 100;
// Each index is the base-2 logarithm of its sample count (8 is at 3), with 0 samples at index 0.
// ChangeAntialiasingStep() depends on this order.
constexpr std::array antialiasingLevels{0, 2, 4, 8};

}  // namespace

REGISTER_COMPONENT(GraphicsPanelScript);

void GraphicsPanelScript::fields(Fields& f) {
    FIELDS(f, GraphicsText, ResolutionPanel, ResolutionText, ResolutionSlider, ResolutionSliderText,
           resolutionValueText, ResolutionDecreaseButton, ResolutionIncreaseButton);
    FIELDS(f, AntialiasingText, AntialiasingValueText, AntialiasingDecreaseButton, AntialiasingIncreaseButton);
    FIELDS(f, FullscreenPanel, FullscreenText, FullscreenButton, VsyncPanel, VsyncText, VsyncButton);
}

void GraphicsPanelScript::Init() {
    ResolutionSlider->onValueChanged.connect(*this, &GraphicsPanelScript::setResolution);
    ResolutionDecreaseButton->onClick.connect(*this, &GraphicsPanelScript::DecreaseResolutionStep);
    ResolutionIncreaseButton->onClick.connect(*this, &GraphicsPanelScript::IncreaseResolutionStep);
    connectSteps(*AntialiasingDecreaseButton, *AntialiasingIncreaseButton,
                 [this](bool increase) { ChangeAntialiasingStep(increase); });
    FullscreenButton->onClick.connect(*this, &GraphicsPanelScript::FullscreenButtonTouched);
    VsyncButton->onClick.connect(*this, &GraphicsPanelScript::VsyncButtonTouched);
}

void GraphicsPanelScript::SetStrings() {
    setTitle(GraphicsText, L::graphics);
    setTitle(ResolutionText, L::resolution);
    setTitle(AntialiasingText, L::antialiasing);
    setResolutionSliderText();
    setAntialiasingValueText();
    setTitle(FullscreenText, L::fullscreen);
    setTitle(VsyncText, L::vSync);
}

void GraphicsPanelScript::showRecord() {
    setResolutionSlider();
    setResolutionSliderText();
    setAntialiasingValueText();
    SetFullscreenButtonChosenStyle();
    SetVsyncButtonChosenStyle();
}

// These two show the screen itself, which follows a setting a frame late and can change without one.
void GraphicsPanelScript::update() {
    SetResolutionValueText();
    SetFullscreenButtonChosenStyle();
}

void GraphicsPanelScript::setResolutionSlider() const {
    const int steps = game().global.resolution / resolutionStep;
    // The division drops the remainder: a record of 73 puts the slider at 14, which stands for 70
    // %, while the text still says 73. A notification would send 14 back through setResolution()
    // and overwrite the record with 70.
    ResolutionSlider->setValueWithoutNotify(float(steps));
}

void GraphicsPanelScript::setResolutionSliderText() const {
    ResolutionSliderText->setText(culture::percent(game().global.resolution));
    SetResolutionValueText();
}

void GraphicsPanelScript::SetResolutionValueText() const {
    resolutionValueText->setText(fmt::format("{}x{}", display().width(), display().height()));
}

void GraphicsPanelScript::setAntialiasingValueText() const {
    // What the renderer draws, which may be fewer samples or more than were asked for.
    setTitle(AntialiasingValueText, antialiasingCaption(game().global.antialiasing));
}

void GraphicsPanelScript::SetFullscreenButtonChosenStyle() const {
    // Shows the display's real state, which may differ from the record's `pcFullscreen`.
    ToolCanvasScript::SetCheckboxButtonChosenStyle(*FullscreenButton, display().fullScreen);
}

void GraphicsPanelScript::SetVsyncButtonChosenStyle() const {
    ToolCanvasScript::SetCheckboxButtonChosenStyle(*VsyncButton, game().global.vsync);
}

void GraphicsPanelScript::changeResolution(int percent) {
    // The exchange stores the new percentage and passes the old one on. Going from 80 to 75,
    // SetResolution() receives 80 and finds 75 in the record; a request for 30 is stored as 50.
    game().SetResolution(
        std::exchange(game().global.resolution, std::clamp(percent, lowestResolution, fullResolution)));
}

void GraphicsPanelScript::setResolution(float resolution) {
    // Slider value 13 becomes 65 %.
    changeResolution(roundToInt(resolution * resolutionStep));
    showRecord();
}

void GraphicsPanelScript::DecreaseResolutionStep() {
    stepResolution(-1);
}

void GraphicsPanelScript::IncreaseResolutionStep() {
    stepResolution(1);
}

// The limits apply twice: a record of 1000 is first cut to 200, and the 195 left after a step down
// is cut to 100 by changeResolution(). A step down from 50 gives 45, which goes back to 50.
void GraphicsPanelScript::stepResolution(int steps) {
    MusicManager::playClick();
    // The record may hold any number at all, to which a step could not be added safely.
    changeResolution(std::clamp(game().global.resolution, 0, 2 * fullResolution) + steps * resolutionStep);
    showRecord();
}

bool GraphicsPanelScript::applyAntialiasing(int value) {
    constexpr float toastSeconds = 3;
    // A value outside the table is reported in a toast and leaves the display as it was.
    if (std::ranges::count(antialiasingLevels, value) == 0) {
        Toast::ShowAppend(fmt::format("Wrong antialiasing value: {}", value), toastSeconds, true);
        return false;
    }
    // The exchange returns the former value, so the comparison tells whether the display really
    // changed.
    const bool changes = std::exchange(display().antialiasing, value) != value;
    logInfo("{}: {}", changes ? "Set Antialiasing to" : "Antialiasing is already", value);
    return changes;
}

// The record is written only after the display has taken a different value, so a rejected one
// never gets into it.
void GraphicsPanelScript::SetAntialiasing(int value) {
    if (applyAntialiasing(value))
        game().global.antialiasing = value;
}

std::string GraphicsPanelScript::antialiasingCaption(int wanted) {
    // A positive count reads like "4X". With no samples, the caption still tells edge smoothing by
    // other means from none at all.
    if (const int samples = RenderSystem::samplesDrawnFor(wanted); samples > 0)
        return fmt::format("{}X", samples);
    return RenderSystem::smoothsEdgesFor(wanted) ? L::fastAntialiasing : L::off;
}

void GraphicsPanelScript::ChangeAntialiasingStep(bool increase) {
    MusicManager::playClick();
    const int samples = game().global.antialiasing;
    // Already at the lowest level, so there is nothing to apply or redraw.
    if (samples == 0 && !increase)
        return;
    // From 4 samples, up gives 2 + 1 = 3, which is 8 samples. From 8 it gives 4, which the clamp
    // below brings back to 3, and from 2 a step down gives 0, which is off.
    const int level = (samples > 0 ? roundToInt(std::log2(samples)) : 0) + (increase ? 1 : -1);
    SetAntialiasing(antialiasingLevels[std::clamp(level, 0, int(antialiasingLevels.size()) - 1)]);
    showRecord();
}

void GraphicsPanelScript::SetFullscreen() {
    if (!game().IsPC)
        return;
    display().fullScreen = game().global.pcFullscreen;
    // Only entering full screen sets a render size, that of the first display in the list. Leaving
    // it does not touch the size here.
    if (display().fullScreen)
        display().setRenderSize(display().displays().front(), true);
}

void GraphicsPanelScript::FullscreenButtonTouched() {
    // Negates what the display shows and not the record, so the touch reverses what the player
    // sees even if the mode changed by another way.
    game().global.pcFullscreen = !display().fullScreen;
    SetFullscreen();
    showRecord();
    MusicManager::playClick();
}

void GraphicsPanelScript::VsyncButtonTouched() {
    // Stored first, as SetVSync() is given no value.
    game().global.vsync = !game().global.vsync;
    game().SetVSync();
    showRecord();
    MusicManager::playClick();
}

}  // namespace tq
