/*
 * Draws facet colours as random blends, either of one fixed pair or of a pair that is first picked
 * by weight.
 */
#include "terrain/builders/FacetColors.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {

void FacetColors::ColorPairWeighted::fields(Fields& f) {
    FIELDS(f, color1, color2, weight);
}

void FacetColors::colorFields(Fields& f) {
    FIELDS(f, colorizeMode, meshColor, meshColor2, colorPairsWeighted);
}

FacetPicker::FacetPicker(const FacetColors& colors) : colors_(colors) {
    if (!isNamedValue(colors.colorizeMode))
        fail("Not implemented colorizeMode: {}", enumName(colors.colorizeMode));
    // The keys are positions in the list, so a picked key can index `colorPairsWeighted`. The list
    // must not change while the picker is in use.
    for (int key = 0; const auto& pair : colors.colorPairsWeighted)
        pairs_.add(key++, pair.weight);
}

bool FacetPicker::fromPairs() const {
    return colors_.colorizeMode == FacetColors::ColorizeMode::ColorEachTriangleRandomColorOfTwoFromWeightedPairs;
}

Color FacetPicker::next(Random& random) const {
    // `DontColor` comes here too. Only this branch advances `random`; weighted pairs leave a
    // seeded sequence where it was.
    if (!fromPairs())
        return lerpClamped(colors_.meshColor, colors_.meshColor2, random.value());
    const auto& pair = colors_.colorPairsWeighted[pairs_.pick(effectsRandom())];
    return lerpClamped(pair.color1, pair.color2, effectsRandom().value());
}

}  // namespace tq
