/*
 * Lets a Monkey play the game for a number of frames, then prints the screens it reached.
 */
#include "platform/base/EnumNames.h"
#include "platform/system/Files.h"
#include "playtest/Subcommand.h"
#include "playtest/monkey/Monkey.h"

namespace tq {
namespace {

struct RunMonkey {
    DriverOptions options;
    int frames = 20000;

    void declare(CommandLine& line) {
        options.declare(line);
        line.option("--frames N", frames, "How long to play");
    }

    bool run() const {
        // Whatever folder it types into a field is made in here.
        const files::TemporaryFolder playpen;
        // Done before the driver starts, so that relative paths used by the game end up in the
        // playpen. The playpen is declared first and therefore removed last, after the monkey and
        // the driver are gone.
        std::filesystem::current_path(playpen.path());

        Driver driver(options);
        Monkey monkey(driver, options.seed);
        monkey.play(frames);
        for (const ScreenType screen : monkey.screensReached())
            fmt::print("{}\n", enumName(screen));
        return driver.escapedCount() == 0;
    }
};

const Subcommand monkey("monkey", "Play at random, and list the screens reached", Subcommand::job<RunMonkey>);

}  // namespace
}  // namespace tq
