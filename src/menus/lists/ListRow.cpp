/*
 * Draws and wires the parts that list rows share. awake() takes the button from the row's own
 * object and routes its click to the derived OnClick(), so a derived awake() has to call this one
 * before it uses `button`. After that show() paints the texts and colours, and update() switches
 * the texts by their place in the window.
 */
#include "menus/lists/ListRow.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/TimerScript.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/text/Markup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr float middleY = -30;
constexpr float raisedY = -5;

}  // namespace

void ListRow::fields(Fields& f) {
    FIELDS(f, text1, text2, bckgImage, FirstVertSprite, SecondVertSprite, AnimatorController);
    FIELDS(f, bckgNormalUnevenColor, bckgHighlightedUnevenColor, bckgPressedUnevenColor, bckgNormalEvenColor,
           bckgHighlightedEvenColor, bckgPressedEvenColor);
    FIELDS(f, completedTextColor, completedVertStripeColor, availableTextColor, availableVertStripeColor);
}

void ListRow::awake() {
    button = object().get<Button>();
    button->onClick.connect(*this, &ListRow::OnClick);
}

void ListRow::show(int indexNumber, std::string_view levelName, float bestTime) {
    text1->setText(levelName.empty() ? std::to_string(indexNumber)
                                     : L::labelled(std::to_string(indexNumber), literalText(levelName)));
    setColors(indexNumber);

    // Rests on the time alone, not on the timer mode: a won level keeps its completed colours even
    // when showsTime() leaves text2 empty.
    const bool completed = bestTime > 0;
    text2->setText(showsTime(bestTime) ? L::bestTime + " " + TimerScript::GetTimeString(bestTime, true) : "");
    AnimatorController->setEnabled(!completed);
    if (completed)
        setStateColors(completedTextColor, completedVertStripeColor);
    else
        setStateColors(availableTextColor, availableVertStripeColor);
}

bool ListRow::showsTime(float bestTime) {
    return bestTime > 0 && game().global.timerMode == TimerMode::Always;
}

void ListRow::setColors(int indexNumber) {
    // Alternates the background down the list: row 3 takes the uneven colours, row 4 the even
    // ones.
    const bool odd = indexNumber % 2 != 0;
    ButtonLooks& looks = button->looks.usual;
    bckgImage->color = Color::white();
    looks.normal.fill = odd ? bckgNormalUnevenColor : bckgNormalEvenColor;
    looks.hover.fill = odd ? bckgHighlightedUnevenColor : bckgHighlightedEvenColor;
    looks.pressed.fill = odd ? bckgPressedUnevenColor : bckgPressedEvenColor;
}

void ListRow::setStateColors(Color text, Color stripes) {
    text1->color = text2->color = text;
    FirstVertSprite->color = SecondVertSprite->color = stripes;
}

void ListRow::SetTextOnePositionInMiddle(bool middle) {
    text1->rectTransform().anchoredPosition.y = middle ? middleY : raisedY;
}

void ListRow::update() {
    // A row without a mask counts as in view. Only the two texts are switched; the background and
    // the button stay as they are.
    const bool inView = !maskRT || maskRT->screenRect().overlaps(button->rectTransform().screenRect());
    text1->setEnabled(inView);
    text2->setEnabled(inView);
}

}  // namespace tq
