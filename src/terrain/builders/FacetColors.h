#pragma once

#include "platform/animation/Gradient.h"
#include "platform/base/WeightedPicker.h"

namespace tq {

class Fields;

/// How the facets of a low-poly mesh are coloured.
struct FacetColors {
    enum class ColorizeMode {
        ColorEachTriangleRandomColorOfTwo = 0,
        DontColor = 1,
        ColorEachTriangleRandomColorOfTwoFromWeightedPairs = 2
    };

    struct ColorPairWeighted {
        Color color1;
        Color color2;
        int weight = 1;

        void fields(Fields& f);
    };

    ColorizeMode colorizeMode = ColorizeMode::ColorEachTriangleRandomColorOfTwo;
    Color meshColor = Color::white();
    Color meshColor2{0.8f, 0.8f, 0.8f};
    std::vector<ColorPairWeighted> colorPairsWeighted;

    // Tints, from left to right and from bottom to top.
    bool UseHorizontalGradient = false;
    bool UseVerticalGradient = false;
    Gradient HorizontalGradient;
    Gradient VerticalGradient;

    /// Lists all but the tints.
    void colorFields(Fields& f);
};

/// Draws one facet colour after another. It must not outlive the colours that it is given.
class FacetPicker {
public:
    explicit FacetPicker(const FacetColors& colors);

    /// False when it is to draw from weighted pairs and none has a weight.
    bool usable() const { return !fromPairs() || !pairs_.empty(); }

    /// Weighted pairs are drawn from the unseeded source, whatever `random` is.
    Color next(Random& random) const;

private:
    bool fromPairs() const;

    const FacetColors& colors_;
    WeightedPicker pairs_;
};

}  // namespace tq
