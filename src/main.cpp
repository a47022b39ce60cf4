/*
 * Starts either the warm-up of every level or the game. The helper check comes first, so a
 * helper's arguments never reach the parser, and the game runs only when parsing returns true.
 */
#include "core/LevelWarmUp.h"
#include "platform/render/ShaderWarmUp.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"

int main(int argc, char** argv) {
    return tq::runProgram("tidalquell", [&] {
        if (tq::shaderWarmUp::isHelper(argc, argv))
            return tq::warmUpEveryLevel();
        tq::CommandLine line("tidalquell", "Fly a two-engine rocket to its landing platform.");
        tq::LaunchOptions options;
        options.declare(line);
        if (line.parse(argc, argv))
            tq::Application(options).run();
        return 0;
    });
}
