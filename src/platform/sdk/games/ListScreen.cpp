/*
 * Opens the overlay of a game services list with a loading notice, then swaps its rows and its
 * notice line as answers arrive, keeping track of whether a row's button has had the focus.
 */
#include "platform/sdk/games/ListScreen.h"

#include "platform/scene/Fields.h"
#include "platform/sdk/Texts.h"
#include "platform/text/Unicode.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

REGISTER_COMPONENT(ListScreen);

void ListScreen::fields(Fields& f) {
    FIELDS(f, title, summary, notice, rows);
}

ListScreen& ListScreen::open(std::string_view heading) {
    auto& screen = Overlay::open("sdk/list-screen").object().get<ListScreen>();
    screen.title->setText(toUpper(heading));
    screen.summary->setText(sdk::text("localPlayer"));
    screen.showNotice(sdk::text("loading"));
    return screen;
}

SceneObject& ListScreen::addRow(std::string_view templateName) {
    SceneObject& row = Template(fmt::format("sdk/rows/{}", templateName)).instantiate(rows.get());
    // A row without a button leaves the flag alone, because the exchange is not reached, so a
    // later row can still take the focus.
    if (auto* button = row.findInChildren<Button>(); button && !std::exchange(focusGiven_, true))
        button->select();
    return row;
}

void ListScreen::showNotice(std::string_view text) {
    for (SceneObject* row : rows->children())
        row->destroy();
    // Reset together with the rows, or no button of the next list would be selected.
    focusGiven_ = false;
    notice->setText(text);
    notice->object().setActive(!text.empty());
    overlay().closeButton->select();
}

void ListScreen::showFailure(RequestStatus status) {
    showNotice(sdk::text("unavailable", enumName(status)));
}

}  // namespace tq
