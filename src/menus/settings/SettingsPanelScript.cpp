/*
 * Runs a settings panel in which most options are dropdowns described by one table, options().
 * That table is rebuilt from the global record and the display on each call: connectOptions takes
 * the handlers from it, and setStrings takes the captions and current entries. On start the texts
 * and values are set first, then the controls are connected, and last the paged views are rewound.
 * Most changes are saved at once, whereas antialiasing reaches the record in Close.
 */
#include "menus/settings/SettingsPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/settings/AudioPanelScript.h"
#include "menus/settings/ControlsPanelScript.h"
#include "menus/settings/DebugPanelScript.h"
#include "menus/settings/GraphicsPanelScript.h"
#include "menus/settings/OrientationPanelScript.h"
#include "menus/settings/PausePositionPanelScript.h"
#include "menus/settings/WaypointPanelScript.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "services/games/GPG.h"

namespace tq {
namespace {

constexpr float pagerDelay = 0.1f;
// The position in this list is the dropdown entry, so its order and length must match the captions
// in options(). The same holds for the resolutions below: entry 2 is 80, captioned "80%".
const std::vector antialiasingLevels{0, 2, 4, 8};
const std::vector resolutions{100, 90, 80, 70, 60, 50};

void save() {
    Global::Save(game().global, true, true);
}

const std::string& onOrOff(bool on) {
    return on ? L::on : L::off;
}

/// The first entry stands in for a value that is not listed.
int entryOf(int value, const std::vector<int>& values) {
    // A missing value gives the index one past the end, which the remainder turns into 0. With the
    // six resolutions, 70 gives 3 % 6 = 3, and an unlisted 85 gives 6 % 6 = 0, shown as 100%. The
    // list must not be empty.
    return int(std::size_t(std::ranges::find(values, value) - values.begin()) % values.size());
}

// Casts 0 to count - 1 to the enum, so it suits only enums whose values are numbered from 0
// without gaps, in the order the dropdown should show.
template <class Value>
std::vector<std::string> captionsOf(int count, std::string (*caption)(Value)) {
    std::vector<std::string> captions;
    captions.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        captions.push_back(caption(Value(i)));
    return captions;
}

}  // namespace

REGISTER_COMPONENT(SettingsPanelScript);

// One dropdown with its captions, its selected entry and the action for a new entry. The action is
// a plain function pointer, so it can capture nothing and has to reach the record through game().
struct SettingsPanelScript::Option {
    Ref<Dropdown> dropdown;
    std::vector<std::string> captions;
    int current = 0;
    void (*choose)(int entry) = nullptr;
    // False for antialiasing and resolution, whose handlers then skip the save() here.
    bool savesAtOnce = true;
};

void SettingsPanelScript::fields(Fields& f) {
    FIELDS(f, settingsText, languageText, creditsText, compassDropdown, antialiasingDropdown, timerDropdown,
           orientationDropdown, pausePositionDropdown, resolutionDropdown, legDeploymentDropdown, soundSlider,
           musicSlider);
    FIELDS(f, controlsButton, fpsButton, debugButton, languageButtons, aboutPanelPrefab, scrollContent,
           removeForNonAndroidObj);
}

void SettingsPanelScript::SetAntialiasing(int value) {
    GraphicsPanelScript::applyAntialiasing(value);
}

void SettingsPanelScript::CheckResolutionAfterOrientationChange(ScreenOrientation oldOrientation) {
    OrientationPanelScript::CheckResolutionAfterOrientationChange(oldOrientation);
}

void SettingsPanelScript::start() {
    if (!GPG::IsPlayServicesAvailable())
        for (const Ref<SceneObject>& object : removeForNonAndroidObj)
            object->destroy();
    if (aboutPanelPrefab)
        aboutPanelPrefab.instantiate(scrollContent.get());
    // Comes before the connecting steps, so the dropdowns are already filled when their handlers
    // are attached.
    setStrings();
    connectOptions();
    connectButtons();
    connectVolumes();
    startRoutine(rewindPages());
}

// An entry number is cast straight to its enum in most rows, so the captions must stand in the
// order of the enum's values. The orientation row offers five entries: a stored value of 5 or more
// is not listed and shows as entry 0.
std::vector<SettingsPanelScript::Option> SettingsPanelScript::options() const {
    using Waypoint = WaypointPanelScript;
    const Global& record = game().global;
    return {
        {compassDropdown, captionsOf(5, Waypoint::captionOf), int(Waypoint::storedCompass()),
         [](int entry) { Waypoint::storeCompass(Waypoint::Compass(entry)); }},
        {timerDropdown,
         {L::onReplay, L::always, L::never},
         int(record.timerMode),
         [](int entry) { game().global.timerMode = TimerMode(entry); }},
        {orientationDropdown, captionsOf(5, OrientationPanelScript::captionOf),
         entryOf(int(record.screenOrientation), {0, 1, 2, 3, 4}),
         [](int entry) { OrientationPanelScript::turnTo(Orientation(entry)); }},
        {pausePositionDropdown, captionsOf(4, PausePositionPanelScript::captionOf), int(record.pausePosition),
         [](int entry) { game().global.pausePosition = ButtonPosition(entry); }},
        {legDeploymentDropdown,
         {L::auto_, L::manual, L::autoAboveLandingSite},
         int(record.legDeployment),
         [](int entry) { game().global.legDeployment = LegDeployment(entry); }},
        {antialiasingDropdown,
         {L::off, "2X", "4X", "8X"},
         entryOf(display().antialiasing, antialiasingLevels),
         [](int entry) { SetAntialiasing(antialiasingLevels[entry]); },
         false},
        {resolutionDropdown,
         {"100%", "90%", "80%", "70%", "60%", "50%"},
         entryOf(record.resolution, resolutions),
         [](int entry) { GraphicsPanelScript::changeResolution(resolutions[entry]); },
         false},
    };
}

void SettingsPanelScript::connectOptions() {
    for (const Option& option : options()) {
        // The handler keeps its own copy of the option, because the table from options() is gone
        // once the loop ends. Its captions serve only as the bound for the entry; its current
        // value is the one from start-up and is not read here.
        option.dropdown->onValueChanged.connect(*this, [this, option](int entry) {
            if (entry >= int(option.captions.size()))
                fail("{}{}", option.dropdown == compassDropdown ? "Not implemented value: " : "value = ", entry);
            option.choose(entry);
            if (option.savesAtOnce)
                save();
        });
    }
}

void SettingsPanelScript::connectButtons() {
    // Wraps a button's action between the click sound and a refresh of the texts, so a toggled
    // button shows its new state straight away. The action must be captureless to convert to a
    // function pointer.
    const auto onClick = [this](Button& button, void (*action)()) {
        button.onClick.connect(*this, [this, action] {
            MusicManager::playClick();
            action();
            setStrings();
        });
    };
    onClick(*controlsButton, [] {
        game().global.controlsInverse = !game().global.controlsInverse;
        game().gaLogEvent("ChangeControlsTo", ControlsPanelScript::analyticsParameter(), "");
        save();
    });
    onClick(*fpsButton, [] {
        game().global.showFPS = !game().global.showFPS;
        game().FPSCounter->setActive(game().global.showFPS);
        save();
    });
    onClick(*debugButton, DebugPanelScript::toggleDebugDisplay);
    // The button's index becomes the Language value, so a button out of order would select another
    // language.
    for (std::size_t i = 0; i < languageButtons.size(); ++i)
        languageButtons[i]->onClick.connect(
            *this, [this, i] { game().ToolCanvas->LanguageButtonTouched(Language(i), *this); });
}

void SettingsPanelScript::connectVolumes() {
    // Both sliders take the stored volumes before their handlers are connected, so showing them
    // does not run those handlers.
    musicSlider->setValue(game().global.musicVol);
    soundSlider->setValue(game().global.soundVol);
    musicSlider->onValueChanged.connect(
        *this, [](float volume) { AudioPanelScript::SetMusicVolume(game().global.musicVol = volume); });
    soundSlider->onValueChanged.connect(
        *this, [](float volume) { AudioPanelScript::SetSoundsVolume(game().global.soundVol = volume); });
}

Routine SettingsPanelScript::rewindPages() {
    // Waits in real time, then returns each view that snaps to pages to offset zero. Scroll views
    // without snapping keep their place.
    co_await realSeconds(pagerDelay);
    for (ScrollView* view : object().findAllInChildren<ScrollView>())
        if (view->snapToPages)
            view->setOffset({});
}

void SettingsPanelScript::setStrings() const {
    settingsText->setText(toUpper(L::settings));
    languageText->setText(toUpper(L::language));
    creditsText->setText(toUpper(L::Credits));
    setCaption(*controlsButton, game().global.controlsInverse ? L::inverse : L::usualControls);
    setCaption(*fpsButton, onOrOff(game().global.showFPS));
    debugButton->label().setText(toUpper(L::debug) + "\n" + toUpper(onOrOff(game().isDebug)));
    // The table is a fresh one, so its captions can be upper-cased in place and moved out without
    // touching the copies held by the handlers.
    for (Option& option : options()) {
        std::ranges::transform(option.captions, option.captions.begin(), toUpper);
        option.dropdown->options = std::move(option.captions);
        // Setting the value silently matters: a notification would run the option's action and,
        // for most options, save the record during a mere refresh.
        option.dropdown->setValueWithoutNotify(option.current);
    }
}

void SettingsPanelScript::Close() const {
    // The antialiasing dropdown changes the display alone, so this copy has to precede the save
    // for the choice to be kept.
    game().global.antialiasing = display().antialiasing;
    save();
    object().destroy();
}

}  // namespace tq
