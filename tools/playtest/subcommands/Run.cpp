/*
 * Plays a script in the game and prints the lines it gives out.
 */
#include "platform/system/Files.h"
#include "playtest/Subcommand.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

struct Run {
    DriverOptions options;
    std::string file;

    void declare(CommandLine& line) {
        options.declare(line);
        line.option("SCRIPT", file, "One command a line, or - for standard input; the command \"help\" lists them");
    }

    bool run() const {
        // The text is read to its end before the game starts, so commands piped in take effect
        // only after the input is closed.
        const std::string text = files::read(file == "-" ? "/dev/stdin" : file);
        Driver driver(options);
        Script{driver, [](std::string_view line) { fmt::print("{}\n", line); }}.run(text, file);
        return driver.escapedCount() == 0;
    }
};

const Subcommand run("run", "Play the game from a script", Subcommand::job<Run>);

}  // namespace
}  // namespace tq
