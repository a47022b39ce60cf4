/*
 * Opens a list of achievements and fills it once the stored progress arrives, in a later frame.
 * The setup decides which achievements appear and in what order; the store adds only the progress,
 * matched by id.
 */
#include "platform/sdk/Texts.h"
#include "platform/sdk/games/ListScreen.h"
#include "platform/sdk/games/Screens.h"
#include "platform/text/Culture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

void addAchievement(ListScreen& screen, const Achievement& achievement, const AchievementProgress& progress) {
    const SceneObject& row = screen.addRow(progress.unlocked ? "achievement-unlocked" : "achievement");
    partOf<Image>(row, "Emblem").icon = Icon(achievement.icon);
    // The number fills "{0}" and, being whole, also picks the plural variant of the words.
    partOf<Text>(row, "Name").setText(sdk::text(achievement.title, achievement.number));
    partOf<Text>(row, "Detail").setText(sdk::text(achievement.description, achievement.number));
    if (progress.unlocked) {
        partOf<Text>(row, "Date").setText(culture::dateAndTime(*progress.unlocked));
    } else if (achievement.steps > 1) {
        // Only a locked achievement with several steps has a part-way state to show.
        row.findDescendant("Progress")->setActive(true);
        partOf<Text>(row, "Count").setText(fmt::format("{} / {}", progress.steps, achievement.steps));
        // The right anchor is the share reached: 3 of 12 steps give 0.25. Without the casts,
        // integer division would give 0. The clamp keeps the bar inside its frame if the stored
        // steps exceed the goal.
        partOf<RectTransform>(row, "Fill").anchorMax.x = clamp01(float(progress.steps) / float(achievement.steps));
    }
}

void listAchievements(ListScreen& screen, const std::vector<AchievementProgress>& stored) {
    const std::vector<Achievement>& all = gameServices().setup().achievements;
    int unlocked = 0;
    for (const Achievement& achievement : all) {
        // An achievement with no record in the store is listed as locked.
        const auto found = std::ranges::find(stored, achievement.id, &AchievementProgress::id);
        const AchievementProgress progress = found == stored.end() ? AchievementProgress() : *found;
        addAchievement(screen, achievement, progress);
        unlocked += progress.unlocked.has_value();
    }
    // The unlocked count goes first because the words follow the first number, not the total.
    screen.summary->setText(sdk::text("unlockedCount", unlocked, all.size()));
}

}  // namespace

void showAchievements() {
    ListScreen& screen = ListScreen::open(sdk::text("achievements"));
    gameServices().loadAchievements(screen.filledBy<std::vector<AchievementProgress>>(listAchievements));
}

}  // namespace tq
