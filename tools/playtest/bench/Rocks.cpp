/*
 * Times how long one scene text with sixty six-point rocks takes to be parsed, instantiated and
 * destroyed, and reports the median of nine such loads.
 */
#include "platform/scene/Template.h"
#include "playtest/bench/Benchmark.h"

namespace tq {
namespace {

/// From 10 to 50 units across.
constexpr std::string_view sixtyRocks = R"xml(
    <object><repeat count="60">
      <let r="$(5 + i / 3)"/>
      <object template="kit/rock" position="$(i * 60) 0"
              points="$(-r) 0, $(-r / 2) $(r * 0.6), $(r / 4) $(r / 2), $r $(r * 0.7), $(r * 0.8) $(-r / 2), 0 $(-r)"/>
    </repeat></object>)xml";

const Benchmark rocks("sixty_rocks_ms", [](const Bench&) {
    const Driver driver({{.scene = ""}});
    std::vector<double> loads(9);
    // Every pass parses the text anew, so the figure covers parsing as well as instantiation.
    for (double& load : loads)
        load = millisecondsFor([] { Template::fromText(sixtyRocks).instantiate().destroy(); });
    Bench::report("sixty_rocks_ms", percentile(loads, 0.5));
});

}  // namespace
}  // namespace tq
