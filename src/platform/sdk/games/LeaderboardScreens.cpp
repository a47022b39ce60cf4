/*
 * Shows the leaderboards with the player's best score on each, and the top places of a single
 * board. Each screen opens first and gets its rows when the scores arrive; a click on a board in
 * the first opens the second. Both read the scores in the order they come, so each board's best
 * must come first.
 */
#include "platform/sdk/Texts.h"
#include "platform/sdk/games/ListScreen.h"
#include "platform/sdk/games/Screens.h"
#include "platform/text/Culture.h"
#include "platform/text/Unicode.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

using Scores = std::vector<Score>;

constexpr int placesShown = 10;

std::string formatted(const Score& score) {
    return gameServices().setup().formatScore(score.value);
}

void listLeaderboards(ListScreen& screen, const Scores& scores) {
    std::string group;
    for (const Leaderboard& board : gameServices().setup().leaderboards()) {
        // `group` takes the new name while the old one is compared, so a heading appears only
        // where the group changes: A, A, B gives two. A first board with an empty group gets none.
        if (std::exchange(group, board.group) != board.group)
            partOf<Text>(screen.addRow("group"), "Name").setText(toUpper(group));
        const SceneObject& row = screen.addRow("leaderboard");
        partOf<Text>(row, "Name").setText(board.title);
        if (const auto best = std::ranges::find(scores, board.id, &Score::leaderboardId); best != scores.end())
            partOf<Text>(row, "Score").setText(formatted(*best));
        // The handler keeps a copy of the id, because `board` belongs to a temporary list that
        // ends with the loop.
        row.get<Button>().onClick.connect(screen, [id = board.id] { showLeaderboard(id); });
    }
}

void listPlaces(ListScreen& screen, const Scores& scores, const std::string& id) {
    int place = 0;
    for (const Score& score : scores) {
        // The order of the tests matters: only this board's scores raise the place. For scores of
        // boards a, b, a, the last one is place 2 on a.
        if (score.leaderboardId != id || ++place > placesShown)
            continue;
        const SceneObject& row = screen.addRow(place == 1 ? "score-best" : "score");
        partOf<Text>(row, "Place").setText(std::to_string(place));
        partOf<Text>(row, "Date").setText(culture::dateAndTime(score.firstReported));
        partOf<Text>(row, "Score").setText(formatted(score));
    }
    // Still 0 only if no score belonged to this board.
    if (place == 0)
        screen.showNotice(sdk::text("noScores"));
}

}  // namespace

void showLeaderboards() {
    gameServices().loadScores(ListScreen::open(sdk::text("leaderboards")).filledBy<Scores>(listLeaderboards));
}

void showLeaderboard(const std::string& id) {
    const auto& list = gameServices().setup().leaderboards;
    // The function is empty until the setup is given, and calling it then would throw.
    const std::vector<Leaderboard> boards = list ? list() : std::vector<Leaderboard>();
    const auto board = std::ranges::find(boards, id, &Leaderboard::id);
    if (board == boards.end())
        return ListScreen::open(sdk::text("leaderboards")).showFailure(RequestStatus::BadInputError);

    ListScreen& screen = ListScreen::open(board->title);
    screen.summary->setText(sdk::text("yourBestTimes"));
    // The answer comes after this method has returned, so the handler holds its own copy of the
    // id.
    gameServices().loadScores(
        screen.filledBy<Scores>([id](ListScreen& opened, const Scores& scores) { listPlaces(opened, scores, id); }));
}

}  // namespace tq
