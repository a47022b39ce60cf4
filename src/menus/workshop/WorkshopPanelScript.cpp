/*
 * Shows the rocket skins as a row of buttons, with a line on what the chosen skin still requires.
 * start() copies the saved skin into chosenRocketType, and captions, highlighting and the
 * requirement line are then drawn from that copy. choices() ties each skin to its button and name,
 * so setStrings() and setButtons() walk the same table. The saved skin changes only through
 * SetGlobalRocketSkin(), which doesn't touch the copy. After chosenRocketType changes,
 * setButtons() has to run again for the panel to follow.
 */
#include "menus/workshop/WorkshopPanelScript.h"

#include "core/L.h"
#include "core/levels/LevelCompletionUtility.h"
#include "core/rocket/RocketScript.h"
#include "menus/Captions.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/scene/Fields.h"
#include "services/games/GPGSIds.h"
#include "services/games/SteamAchievements.h"

namespace tq {
namespace {

constexpr float desktopLineWidth = 800;

}  // namespace

REGISTER_COMPONENT(WorkshopPanelScript);

void WorkshopPanelScript::fields(Fields& f) {
    FIELDS(f, titleText, rocketSkinText, CosmicSkinRequirementsText, usualSkinButton, cosmicSkinButton,
           telekineticSkinButton, rainbowSkinButton, steamSkinButton, angelSkinButton);
}

void WorkshopPanelScript::start() {
    chosenRocketType = game().global.rocketSkin;
    setStrings();
    setButtons();
}

std::array<WorkshopPanelScript::Choice, 6> WorkshopPanelScript::choices() const {
    using enum RocketSkin;
    return {{{UsualSkin, usualSkinButton, L::usual},
             {CosmicSkin, cosmicSkinButton, L::cosmic},
             {TelekineticSkin, telekineticSkinButton, L::telekinetic},
             {RainbowSkin, rainbowSkinButton, L::rainbow},
             {SteamSkin, steamSkinButton, L::steam},
             {AngelSkin, angelSkinButton, L::angel}}};
}

void WorkshopPanelScript::setStrings() const {
    titleText->setText(toUpper(L::workshop));
    rocketSkinText->setText(toUpper(L::rocketSkin));
    for (const Choice& choice : choices())
        setCaption(*choice.button, choice.name);
    SetSkinRequirementsString();
}

void WorkshopPanelScript::setButtons() const {
    for (const Choice& choice : choices())
        SetSkinButtonActive(*choice.button, choice.skin == chosenRocketType);
    // The line is hidden once the chosen skin's requirements are met; its text is still refreshed
    // below.
    CosmicSkinRequirementsText->object().setActive(!RocketScript::RequirementsForRocketSkinAreMet(chosenRocketType));
    SetSkinRequirementsString();
}

void WorkshopPanelScript::SetSkinButtonActive(Button& button, bool active) {
    ToolCanvasScript::SetButtonChosenStyle(button, active);
}

void WorkshopPanelScript::SetSkinRequirementsString() const {
    // Off PC the text is fixed and needs no level counts, and the line keeps the position and
    // width it already has.
    if (!game().IsPC) {
        CosmicSkinRequirementsText->setText(L::requirementsForCosmicSkin);
        return;
    }
    const int required = RocketScript::LevelsRequiredCompletedOverallToUnlockSkinOnPC(chosenRocketType);
    const int completed = LevelCompletionUtility::GetOverallNumberOfLevelsCompletedNormalAndHardcore(game().global);
    // With 20 levels required and 7 completed, the bracketed part reads 7/20.
    CosmicSkinRequirementsText->setText(
        L::parenthesized(firstLetterToUpper(L::formatCount(L::completeOverallLevelToUnlock, required)),
                         fmt::format("{}/{}", completed, required)));

    RectTransform& line = CosmicSkinRequirementsText->rectTransform();
    line.anchoredPosition.x = 0;
    line.sizeDelta.x = desktopLineWidth;
}

void WorkshopPanelScript::SetGlobalRocketSkin(RocketSkin rocketSkin) {
    game().global.rocketSkin = rocketSkin;
    // Any skin but the usual one earns the achievement, on every call and not just the first.
    if (rocketSkin != RocketSkin::UsualSkin)
        awardAchievement(GPGSIds::achievement_transformation);
}

}  // namespace tq
