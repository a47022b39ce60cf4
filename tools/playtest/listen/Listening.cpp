/*
 * Records the game's sound while the driver runs a flight, a script or a chapter's music, and cuts
 * the result to a length in seconds. A Recorder hooks itself onto the driver's afterFrame, so the
 * frames that run hand their new sound to collect(), which also compares both music sources with
 * what they last played. The listenTo functions therefore create the Recorder first, run the game
 * next and call take() last. Recording then slices the frames by piece or writes them as a WAV
 * file.
 */
#include "playtest/listen/Listening.h"

#include "core/GameController.h"
#include "menus/music/MusicManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/base/Error.h"
#include "platform/system/Files.h"
#include "playtest/pilot/Flight.h"
#include "playtest/pilot/Trial.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

constexpr int darkChapter = 3;

/// Collects the sound frame by frame, and notes when a music source starts a clip or comes round to its beginning.
class Recorder {
public:
    explicit Recorder(Driver& driver) : driver_(driver) {
        service<AudioOutput>().startRecording();
        service<AudioOutput>().takeRecording();
        driver_.afterFrame = [this](double) { collect(); };
    }

    // The hook captures this, so it must go before the Recorder does; a copy would leave the hook
    // pointing at the first object.
    ~Recorder() { driver_.afterFrame = nullptr; }

    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// Begins the recording anew at this moment, with the pieces that are still heard.
    void restart() {
        // Time is counted in frames held, so the length is read before the frames are cleared.
        // With 2 s dropped, a piece begun at 1.5 s now starts at 0.
        const double dropped = recording_.seconds();
        recording_.frames.clear();
        std::erase_if(recording_.pieces, [&](const Recording::Piece& piece) {
            return piece.clip != intro_.clip.name() && piece.clip != game_.clip.name();
        });
        for (Recording::Piece& piece : recording_.pieces)
            piece.start = std::max(0.0, piece.start - dropped);
    }

    /// Runs the game on to `seconds` into the recording, and cuts it there.
    Recording take(double seconds) {
        // When more was recorded than asked for, nothing more runs and the surplus is cut. The
        // recording is moved out, so this must be the last use of the Recorder.
        driver_.runSeconds(std::max(0.0, seconds - recording_.seconds()));
        recording_.frames.resize(static_cast<std::size_t>(seconds * soundRate));
        std::erase_if(recording_.pieces, [&](const Recording::Piece& piece) { return piece.start >= seconds; });
        return std::move(recording_);
    }

    double seconds() const { return recording_.seconds(); }

private:
    /// What one music source was last heard playing.
    struct Heard {
        AudioClip clip;
        double played = 0;
    };

    void collect() {
        // Read before the new frames are added, so that a piece noticed now starts where this
        // frame's sound starts.
        const double now = recording_.seconds();
        const std::vector<SoundFrame> frames = service<AudioOutput>().takeRecording();
        recording_.frames.insert(recording_.frames.end(), frames.begin(), frames.end());
        if (MusicManager::instance) {
            note(MusicManager::instance->audiosourceMusicIntro.get(), intro_, now);
            note(MusicManager::instance->audiosourceGameMusic.get(), game_, now);
        }
    }

    void note(const AudioSource* music, Heard& heard, double now) {
        if (!music || !music->isPlaying()) {
            // Forgetting the clip makes the same music count as a new piece when it plays again.
            heard = {};
            return;
        }
        heard.played += Time::realDeltaTime();
        if (music->clip != heard.clip || heard.played >= music->clip.length()) {
            // A loop keeps what ran over: 10.02 s played of a 10 s clip leaves 0.02 s, so the
            // count does not drift. A changed clip starts from 0.
            heard.played = music->clip != heard.clip ? 0 : heard.played - music->clip.length();
            heard.clip = music->clip;
            recording_.pieces.push_back({now, heard.clip.name()});
        }
    }

    Driver& driver_;
    Recording recording_;
    Heard intro_, game_;
};

}  // namespace

double Recording::seconds() const {
    return double(frames.size()) / soundRate;
}

std::span<const SoundFrame> Recording::framesOf(std::size_t piece) const {
    // Times past the end become the end. Pieces at 0 and 2 s in 5 s of sound give piece 0 the
    // frames 0 to 88,199 and piece 1 the rest; an index out of range throws.
    const auto frameAt = [&](double time) { return std::min(frames.size(), std::size_t(time * soundRate)); };
    const std::size_t begin = frameAt(pieces.at(piece).start);
    const std::size_t end = piece + 1 < pieces.size() ? frameAt(pieces[piece + 1].start) : frames.size();
    return std::span(frames).subspan(begin, end - begin);
}

void Recording::saveWav(const std::filesystem::path& file) const {
    constexpr int channels = 2, bytesPerSample = 2;
    std::string bytes;
    // Lowest byte first, as WAV wants it whatever the machine's own order.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const auto dataBytes = static_cast<std::uint32_t>(frames.size() * channels * bytesPerSample);
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // whole numbers
    put(channels, 2);
    put(soundRate, 4);
    put(soundRate * channels * bytesPerSample, 4);
    put(channels * bytesPerSample, 2);
    put(8 * bytesPerSample, 2);
    bytes += "data";
    put(dataBytes, 4);
    // Samples beyond full scale are clamped, since they would otherwise wrap round in 16 bits; -1
    // becomes -32767, which the cast stores as 0x8001.
    for (const SoundFrame frame : frames)
        for (const float sample : {frame.x, frame.y})
            put(static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)), bytesPerSample);
    if (!file.parent_path().empty())
        std::filesystem::create_directories(file.parent_path());
    files::write(file, bytes);
}

Recording listenToLevel(Driver& driver, std::string_view key, double seconds) {
    Recorder recorder(driver);
    const Trial trial{std::string(key)};
    const Route route = trial.route();
    loadLevelOf(driver, route, key);
    if (const FlightResult result = fly(driver, route); !result.won)
        logWarning("{} {}", key, result.summary());
    return recorder.take(seconds);
}

Recording listenToScript(Driver& driver, std::string_view script, std::string_view source, double seconds) {
    Recorder recorder(driver);
    Script{driver, [](std::string_view line) { fmt::print("{}\n", line); }}.run(script, source);
    // A script is not cut short: one that lasts 40 s gives 40 s even when 30 were asked for.
    return recorder.take(std::max(seconds, recorder.seconds()));
}

Recording listenToChapter(Driver& driver, int chapter, double seconds) {
    using Music = MusicManager::Music;
    const auto found = std::ranges::find(game().levelPacksList, chapter, &LevelPack::id);
    if (found == game().levelPacksList.end())
        fail("there is no chapter {}", chapter);
    MusicManager& music = *MusicManager::instance;
    Recorder recorder(driver);
    music.setSoundsEnabled(false);
    music.setMusic(chapter == darkChapter ? Music::GameChapterThree : Music::GameChapterOneTwo,
                   MusicManager::levelStartFade);
    // The menu music has faded out by the time that the recording begins.
    driver.runSeconds(MusicManager::levelStartFade);
    recorder.restart();
    return recorder.take(seconds);
}

}  // namespace tq
