/*
 * Compares two PNG pictures pixel by pixel, prints the largest difference and the number of
 * differing pixels, and on request writes a picture of the differences.
 */
#include "platform/render/Bitmap.h"
#include "platform/system/Files.h"
#include "playtest/Subcommand.h"

namespace tq {
namespace {

/// How far two pictures differ: the largest difference of any channel, in steps of 8-bit colour, and where.
struct Compare {
    std::filesystem::path before;
    std::filesystem::path after;
    std::filesystem::path differences;

    void declare(CommandLine& line) {
        line.option("BEFORE", before, "A PNG file");
        line.option("AFTER", after, "A PNG file of the same size");
        line.option("--differences PNG", differences,
                    "Writes the differences, each pixel's largest one times 16 in grey, on black");
    }

    bool run() const {
        const Bitmap first = decodePng(files::read(before));
        const Bitmap second = decodePng(files::read(after));
        // Pixels are paired by index, which makes sense just for equal sizes. Otherwise the job
        // returns false and writes no picture.
        if (first.size != second.size) {
            fmt::print("sizes differ: {}x{} and {}x{}\n", first.size.x, first.size.y, second.size.x, second.size.y);
            return false;
        }
        Bitmap shown(first.size, Color::black());
        int largest = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < first.pixels.size(); ++i) {
            const int difference = colorDifference(first.pixels[i], second.pixels[i]);
            largest = std::max(largest, difference);
            differing += difference > 0 ? 1 : 0;
            // Small differences are made visible: 3 becomes 48, and from 16 on the result is
            // capped at 255.
            const auto grey = static_cast<std::uint32_t>(std::min(difference * 16, 255));
            // Full opacity with the same value in all three colours, so 48 gives 0xFF303030.
            shown.pixels[i] = 0xFF000000U | grey << 16 | grey << 8 | grey;
        }
        fmt::print("largest={} differing={} of {}\n", largest, differing, first.pixels.size());
        if (!differences.empty())
            files::write(differences, encodePng(shown));
        // Differing pictures still count as success; the caller has to judge by the printed
        // numbers.
        return true;
    }
};

const Subcommand compare("compare", "Tells how far two pictures differ", Subcommand::job<Compare>);

}  // namespace
}  // namespace tq
