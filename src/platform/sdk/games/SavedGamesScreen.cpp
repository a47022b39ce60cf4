/*
 * Lets the player pick or delete a saved game on a list screen, and reports the pick when that
 * screen closes. `chooseSavedGame` puts the chooser on the screen's object and asks for the list,
 * whose answer builds the rows. A load button stores the pick and closes the screen, while a
 * confirmed deletion asks for the list again. Answers may come late, so they first check that the
 * screen or the chooser still exists.
 */
#include "platform/base/Log.h"
#include "platform/sdk/Texts.h"
#include "platform/sdk/games/ListScreen.h"
#include "platform/sdk/games/Screens.h"
#include "platform/text/Unicode.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

using SavedGames = std::vector<SavedGame>;

// A cover that cannot be decoded costs only the picture: the error is logged, and the row is still
// built with a null texture.
TexturePtr coverOf(const SavedGame& game) {
    try {
        return std::make_shared<Texture>(decodePng(game.details.coverPng));
    } catch (const Error& error) {
        logWarning("Game services: the cover of {}: {}", game.name, error.what());
        return nullptr;
    }
}

// Hours are not wrapped into days: 93784 seconds give 26:03:04.
std::string formatDuration(std::chrono::seconds duration) {
    const std::chrono::hh_mm_ss time(duration);
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

/// On the object of its list screen.
class SavedGameChooser final : public Component {
public:
    SavedGameChoice choice;
    std::optional<SavedGame> picked;

    void refresh() {
        // The lambda may hold a plain `this` because the chooser sits on the screen's own object,
        // and `filledBy` checks the screen before it calls.
        gameServices().listSavedGames(
            screen().filledBy<SavedGames>([this](ListScreen&, const SavedGames& games) { list(games); }));
    }

private:
    ListScreen& screen() const { return object().get<ListScreen>(); }

    void list(const SavedGames& games) {
        if (games.empty())
            screen().showNotice(sdk::text("noSavedGames"));
        for (std::size_t i = 0; i < std::min(games.size(), choice.mostShown); ++i)
            addRow(games[i]);
    }

    void addRow(const SavedGame& game) {
        const SceneObject& row = screen().addRow("saved-game");
        partOf<Picture>(row, "Cover").texture = coverOf(game);
        partOf<Text>(row, "Name").setText(game.details.description);
        partOf<Text>(row, "Detail").setText(sdk::text("timePlayed", formatDuration(game.details.playedTime)));

        auto& load = partOf<Button>(row, "LoadButton");
        load.label().setText(toUpper(sdk::text("load")));
        // Holds its own copy of the game, as the list is only borrowed while the rows are built.
        // The pick is set before closing, because the handler of `onClosed` reads it.
        load.onClick.connect(*this, [this, game] {
            picked = game;
            screen().overlay().close();
        });
        auto& remove = partOf<Button>(row, "DeleteButton");
        remove.label().setText(toUpper(sdk::text("delete")));
        remove.object().setActive(choice.allowDelete);
        remove.onClick.connect(*this, [this, game] { askToDelete(game); });
    }

    void askToDelete(const SavedGame& game) {
        Overlay& question = Overlay::open("sdk/confirm-delete");
        partOf<Text>(question.object(), "Title").setText(sdk::text("deleteQuestion"));
        partOf<Text>(question.object(), "Message").setText(sdk::text("deleteWarning"));
        question.closeButton->label().setText(toUpper(sdk::text("cancel")));

        auto& confirm = partOf<Button>(question.object(), "ConfirmButton");
        confirm.label().setText(toUpper(sdk::text("delete")));
        confirm.onClick.connect(*this, [this, game, &question] {
            question.close();
            deleteGame(game);
        });
    }

    void deleteGame(const SavedGame& game) {
        // Removes the rows too, so that their buttons cannot ask for another deletion while this
        // one is under way.
        screen().showNotice(sdk::text("loading"));
        gameServices().deleteSavedGame(game, [self = Ref(this)](RequestStatus status) {
            if (self && status == RequestStatus::Success)
                self->refresh();
            else if (self)
                self->screen().showFailure(status);
        });
    }
};

}  // namespace

void chooseSavedGame(const SavedGameChoice& choice, std::function<void(const std::optional<SavedGame>&)> chosen) {
    ListScreen& screen = ListScreen::open(sdk::text(choice.title));
    auto& chooser = screen.object().add<SavedGameChooser>();
    chooser.choice = choice;
    screen.overlay().onClosed.connect(chooser, [&chooser, chosen = std::move(chosen)] { chosen(chooser.picked); });
    // Comes last, because the answer reads `choice`, and closing must already find its handler
    // connected.
    chooser.refresh();
}

}  // namespace tq
