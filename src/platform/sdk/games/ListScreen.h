#pragma once

#include "platform/sdk/Overlay.h"
#include "platform/sdk/games/GameServices.h"

namespace tq {

class Text;

/// What all screens of the game services are: a title, a line about the list, and its rows.
class ListScreen final : public Component {
public:
    Ref<Text> title, summary, notice;
    Ref<SceneObject> rows;

    static ListScreen& open(std::string_view heading);
    Overlay& overlay() const { return object().get<Overlay>(); }

    /// A copy of a template in assets/sdk/rows. The first that can be pressed gets the focus.
    SceneObject& addRow(std::string_view templateName);

    /// In place of all rows; nothing for an empty text.
    void showNotice(std::string_view text);
    void showFailure(RequestStatus status);

    /// An answer that fills this screen if it is still up, or tells of the failure.
    template <class Result, class Fill>
    GameServices::Answer<Result> filledBy(Fill fill) {
        return [screen = Ref(this), fill](RequestStatus status, const Result& result) {
            if (!screen)
                return;
            if (status != RequestStatus::Success)
                return screen->showFailure(status);
            screen->showNotice("");
            fill(*screen, result);
        };
    }

    void fields(Fields& f) override;

private:
    bool focusGiven_ = false;
};

/// The component on the object of this name in a row, which must exist.
template <class T>
T& partOf(const SceneObject& row, std::string_view name) {
    return Ref<SceneObject>(row.findDescendant(name))->get<T>();
}

}  // namespace tq
