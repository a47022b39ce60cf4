#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace tq {

class Animator;
class Button;
class Image;
class RectTransform;
class Text;

/// What the rows of the level list and of the slot list share: a numbered name, a best time and state colours.
class ListRow : public Component {
public:
    int id = 0;
    Ref<Text> text1;  ///< Number and name.
    Ref<Text> text2;  ///< The best time.
    Ref<Image> bckgImage, FirstVertSprite, SecondVertSprite;
    Ref<Animator> AnimatorController;  ///< Switched on to draw the eye to a level that is still to be won.
    Color bckgNormalUnevenColor, bckgHighlightedUnevenColor, bckgPressedUnevenColor;
    Color bckgNormalEvenColor, bckgHighlightedEvenColor, bckgPressedEvenColor;
    Color completedTextColor, completedVertStripeColor, availableTextColor, availableVertStripeColor;

    Ref<RectTransform> maskRT;  ///< Set by whoever builds the list.
    Ref<Button> button;

    void setColors(int indexNumber);

    /// Whether a row shows this best time, under its name.
    static bool showsTime(float bestTime);

    /// Off the middle, the name leaves room for what is below it.
    void SetTextOnePositionInMiddle(bool middle);
    virtual void OnClick() = 0;

    void fields(Fields& f) override;

protected:
    void awake() override;

    /// Shows an open level; a best time that is not above 0 means none.
    void show(int indexNumber, std::string_view levelName, float bestTime);
    void setStateColors(Color text, Color stripes);

private:
    void update() override;
};

}  // namespace tq
