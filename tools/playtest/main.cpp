/*
 * Offers every registered subcommand on the command line and runs the chosen one, whose result
 * becomes the exit code, after switching to test data and sending warnings and errors to stderr.
 */
#include "core/LevelWarmUp.h"
#include "platform/render/ShaderWarmUp.h"
#include "playtest/Driver.h"
#include "playtest/Subcommand.h"

int main(int argc, char** argv) {
    using namespace tq;
    return runProgram("playtest", [&] {
        if (shaderWarmUp::isHelper(argc, argv))
            return warmUpEveryLevel();  // For the benchmarks
        CommandLine line("playtest", "Plays TidalQuell offscreen, with fixed frames and seeds, as fast as it can.");
        std::map<std::string_view, Subcommand::Run> jobs;
        std::string_view chosen;
        for (const auto& [name, command] : Subcommand::all()) {
            // Parsing only notes the name; the job runs later. The name is copied, since the loop
            // variable is gone by then.
            const auto choose = [&chosen, name = name] { chosen = name; };
            CommandLine options = line.subcommand(std::string(name), std::string(command->description), choose);
            jobs[name] = command->declare(options);
        }
        if (!line.parse(argc, argv))
            return 0;

        useTestData();
        const LogListener printProblems([](LogLevel level, std::string_view message) {
            if (level != LogLevel::Info)
                fmt::print(stderr, "{}\n", message);
        });
        return jobs.at(chosen)() ? 0 : 1;
    });
}
