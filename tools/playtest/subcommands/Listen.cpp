/*
 * Records the game's sound from one of three sources, saves it as a WAV file and prints
 * measurements of it. run() checks the options, then record() picks the source and the length. The
 * whole recording is measured first, then each piece in it and each join between two pieces. The
 * figures never decide the result; only the driver's escapedCount() does.
 */
#include "platform/base/Error.h"
#include "platform/system/Files.h"
#include "playtest/Subcommand.h"
#include "playtest/listen/Listening.h"
#include "playtest/listen/SoundFigures.h"

namespace tq {
namespace {

void printFigures(std::string_view what, const SoundFigures& figures) {
    fmt::print("{:<24} loudness {:6.1f} LUFS  loudest 0.4 s {:6.1f}  true peak {:5.1f} dBTP  balance {:+5.2f} dB  "
               "correlation {:.2f}\n",
               what, figures.integratedLoudness, figures.loudestMoment, figures.truePeak, figures.balance,
               figures.correlation);
}

struct Listen {
    DriverOptions options;
    float seconds = 0;
    std::string level;
    int chapter = 0;
    std::string script;
    std::filesystem::path output;

    void declare(CommandLine& line) {
        options.declare(line);
        line.option("--seconds S", seconds, "How long to record: 60 by default, and with --script at least the script");
        line.option("--level KEY", level, "Let the pilot fly this level, such as 04-06, with everything that sounds");
        line.option("--chapter N", chapter, "Play this chapter's music alone, as its levels play it");
        line.option("--script FILE", script, "Play this script, as playtest run does, with everything that sounds");
        line.option("OUT.wav", output, "The 16-bit stereo file to write");
    }

    bool run() const {
        // Each source given counts as 1, so none gives 0 and two give 2, and both are refused.
        // Chapter 0 stands for no chapter.
        if (int(!level.empty()) + int(chapter != 0) + int(!script.empty()) != 1)
            fail("say one of --level, --chapter and --script");
        if (seconds < 0)
            fail("--seconds must not be below 0");
        Driver driver(options);
        const Recording recording = record(driver);
        // Saved before the measuring, so the file can be listened to whatever the figures say.
        recording.saveWav(output);

        printFigures("all", SoundFigures::of(recording.frames));
        double deepest = 0;
        for (std::size_t i = 0; i < recording.pieces.size(); ++i) {
            const Recording::Piece& piece = recording.pieces[i];
            std::string what = fmt::format("{:6.1f} s {}", piece.start, piece.clip);
            // The first piece has nothing before it, so joins are counted from the second. Both
            // sides of a join are needed, hence the whole recording's frames and not the piece's.
            if (i > 0) {
                const double dip = dipAt(recording.frames, piece.start);
                deepest = std::max(deepest, dip);
                const JoinSteps steps = stepsAt(recording.frames, piece.start);
                what += fmt::format(" (join dips {:.1f} dB, steps {:.3f} where {:.3f} around)", dip, steps.atJoin,
                                    steps.around);
            }
            fmt::print("{}\n", what);
            printFigures("", SoundFigures::of(recording.framesOf(i)));
        }
        // Stays 0.0 when there are fewer than two pieces.
        fmt::print("deepest dip at a join {:.1f} dB\n", deepest);
        return driver.escapedCount() == 0;
    }

    // Relies on run() having made sure that exactly one source is given: with no script and no
    // level, it must be a chapter.
    Recording record(Driver& driver) const {
        constexpr double usualSeconds = 60;
        // 0 means that no length was asked for. Then a level or chapter gets 60 s, while a script
        // is passed 0 and sets the length itself; --seconds 90 gives 90 for all three.
        const double length = seconds > 0 ? seconds : script.empty() ? usualSeconds : 0;
        if (!script.empty())
            return listenToScript(driver, files::read(script), script, length);
        return level.empty() ? listenToChapter(driver, chapter, length) : listenToLevel(driver, level, length);
    }
};

const Subcommand listen("listen", "Record the game's own mix, and measure it", Subcommand::job<Listen>);

}  // namespace
}  // namespace tq
