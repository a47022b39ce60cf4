/*
 * Parses one test from a route's words into optional bounds, then checks measured values against
 * them.
 */
#include "playtest/pilot/route/Condition.h"

#include "platform/base/Error.h"
#include "playtest/Words.h"

namespace tq {

Condition Condition::read(Words& words) {
    Condition condition;
    if (!words.accept("time")) {
        condition.object = words.word();
        condition.quantity = words.next<Quantity>();
    }
    // These two take no range, so both bounds stay empty and `admits` would let any value through.
    if (condition.quantity == Quantity::gone || condition.quantity == Quantity::present)
        return condition;

    if (words.accept("mod") && condition.period.emplace(words.number()) <= 0)
        fail("a period must be above 0");
    if (words.accept(">")) {
        condition.low = words.number();
    } else if (words.accept("<")) {
        condition.high = words.number();
    } else if (words.accept("between")) {
        condition.low = words.number();
        condition.high = words.number();
    } else {
        fail("expected <, > or between, not \"{}\"", words.peek());
    }
    return condition;
}

bool Condition::admits(float value) const {
    if (period)
        value = wrap(value, *period);
    const bool above = !low || value > *low;
    const bool below = !high || value < *high;
    // Both bounds are exclusive. With low 350 and high 10, 355 passes as above and 5 as below,
    // while 180 is neither.
    return low && high && *low > *high ? above || below : above && below;
}

}  // namespace tq
