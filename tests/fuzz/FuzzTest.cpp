// Each target feeds the game mutated copies of valid inputs; the same seed gives the same inputs. By default it tries
// a few hundred. For a long run, best in the sanitizer build:
//
//     TQ_FUZZ_SECONDS=600 TQ_FUZZ_SEED=7 TQ_FUZZ_KEEP=last-input tidalquell-tests --gtest_filter=FuzzTest.LevelText
//
// The file named by TQ_FUZZ_KEEP always holds the input in hand, and so the one that caused a crash or a hang.

#include "core/helpers/CustomDebug.h"
#include "fuzz/Mutations.h"
#include "support/EditorLevelTest.h"
#include "support/ExpectedError.h"

#include <chrono>
#include <fstream>

namespace tq {
namespace {

constexpr int leastInputs = 200;

// An unset variable gives `fallback`. Text that doesn't begin with a number, or one too large for
// an int, makes `std::stoi` throw.
int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

class FuzzTest : public EditorLevelTest {
protected:
    using Mutate = std::function<std::string(std::string, Random&)>;

    /// `feed` tells whether the game accepted the input.
    void fuzz(const std::vector<std::string>& samples, const Mutate& mutate,
              const std::function<bool(const std::string&)>& feed) {
        using Clock = std::chrono::steady_clock;
        // With the default of 0 seconds this moment has passed by the time the loop tests it, so
        // `leastInputs` alone decides how long a normal run lasts.
        const auto end = Clock::now() + std::chrono::seconds(numberFromEnvironment("TQ_FUZZ_SECONDS", 0));
        const ExpectedError refusals("");
        // A line logged at level `Escaped` counts as a test failure, which also ends the loop
        // below through `HasFailure`.
        const LogListener bugs(
            [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Escaped) << line; });
        int inputs = 0;
        int accepted = 0;
        // The loop stops at the first failure, so the kept file isn't overwritten by a later input
        // and still holds the one that failed.
        for (; (inputs < leastInputs || Clock::now() < end) && !HasFailure(); ++inputs) {
            // Each input starts again from an untouched sample, taken in turn, and then has a few
            // mutations stacked on it. Damage therefore doesn't pile up from input to input.
            std::string input = samples[inputs % samples.size()];
            for (int i = random.Next(1, 4); i > 0; --i)
                input = mutate(std::move(input), random);
            // Written before the input is fed. The temporary stream closes at the end of the
            // statement, so the bytes have left the process even if `feed` then crashes it.
            if (const char* file = std::getenv("TQ_FUZZ_KEEP"))
                std::ofstream(file, std::ios::binary) << input;
            accepted += feed(input);
            CustomDebug::instance->itemList.clear();
        }
        fmt::print("{} inputs, {} accepted\n", inputs, accepted);
        // Guards against a fuzz run that tests only refusals. The division is of integers: 200
        // inputs need more than 10 accepted, so at least 11.
        EXPECT_GT(accepted, inputs / 20) << "the mutations hardly get past the parser";
    }

    /// A refused level leaves the open one alone. An accepted one runs, and is written alike once it has been read
    /// back.
    bool feedLevel(const std::function<bool(ScreenType)>& open) {
        const std::string before = levelText(openLevel());
        if (!open(random.Next(0, 2) ? forPlay : forEdit)) {
            EXPECT_EQ(levelText(openLevel()), before);
            return false;
        }
        discard(game().blockyTimer);
        Time::setScale(1);
        runFrames(random.Next(0, 10) == 0 ? 150 : 4);

        // The text is taken before the save runs. A level that the serializer declines to save
        // isn't asked to survive the round trip.
        if (const std::string written = levelText(openLevel()); serializer().Save(Mode::Text)) {
            EXPECT_TRUE(paste(written));
            EXPECT_EQ(levelText(openLevel()), written);
        }
        return true;
    }

    // GoogleTest builds a new fixture for each test, so each target starts its sequence from the
    // seed, whichever other targets ran before it.
    Random random{numberFromEnvironment("TQ_FUZZ_SEED", 1)};
};

TEST_F(FuzzTest, LevelText) {
    CaveOptions{.seed = "fuzz", .roomSize = {20, 20}, .gradation = 10}.apply();
    fuzz({levelText(sampleLevel(), "Sample"), levelText(map().generateCave().value())}, mutateLevel,
         [&](const std::string& text) { return feedLevel([&](ScreenType screen) { return paste(text, screen); }); });
}

TEST_F(FuzzTest, LegacyBytes) {
    const std::vector samples{LegacyStream::sample(1, true).file(), LegacyStream::sample(1, false).file(),
                              LegacyStream::sample(0, true).file()};
    fuzz(samples, mutateBytes, [&](const std::string& bytes) {
        const std::string text = "0001" + packBytes(bytesOf(bytes));
        // Forms 0 and 1 go in as a file. Form 2 damages the text after packing, so the damage hits
        // the encoding itself; the other forms wrap already damaged bytes in an intact encoding,
        // which lets them reach the stream reader.
        const int form = random.Next(0, 8);
        return feedLevel([&](ScreenType screen) {
            return form < 2 ? openFile(bytes, screen) : paste(form == 2 ? mutateBytes(text, random) : text, screen);
        });
    });
}

TEST_F(FuzzTest, Packs) {
    const std::string levels = levelText(sampleLevel(), "First") + levelText(sampleLevel());
    fuzz({"<LevelPack>" + levels + "</LevelPack>"}, mutateXml, [&](const std::string& text) {
        // Counts the entries next to the data folder. A mutated level name such as `../up` must
        // not create a file there, so the count has to be the same after the import.
        const auto filesBeside = std::distance(std::filesystem::directory_iterator(folder.path()), {});
        const bool isPack = ProceduralLevelSerializer::TryImportLevelPackFromXmlText(text);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), filesBeside);
        // Done after the count, and for each input: the next pack then finds an empty data folder
        // instead of the files of all packs before it.
        std::filesystem::remove_all(files::dataFolder());
        std::filesystem::create_directory(folder.path() / "files");
        return isPack;
    });
}

TEST_F(FuzzTest, SettingsText) {
    Global record("de");
    record.bestTimesLevels = record.bestTimesLevelsHardcore = {{"01-01", 12.5f}, {"100--05", 3}};
    record.failedCountLevels = {{"02-03", 4}};
    record.gifRecordSaveDirectory = "Bilder/Ж";
    const auto mutateScrambled = [](std::string text, Random& source) {
        if (source.Next(0, 10) == 0)
            return mutateBytes(std::move(text), source);
        // Unscrambles the text, damages the XML beneath and scrambles it again. `fuzz` may pass
        // the result through here once more, so it has to be in scrambled form.
        return Global::EncDec(mutateXml(Global::EncDec(text, Global::shift, false), source), Global::shift, true);
    };
    fuzz({Global::ParseGlobalToString(record).value()}, mutateScrambled, [](const std::string& text) {
        const std::optional<Global> read = Global::ParseSaveString(text, false);
        if (read) {
            // Asks less than the round trip for levels: settings that were accepted must be
            // writable and readable again, but the two aren't compared.
            const auto written = Global::ParseGlobalToString(*read);
            EXPECT_TRUE(written && Global::ParseSaveString(*written, false));
        }
        return read.has_value();
    });
}

}  // namespace
}  // namespace tq
