/*
 * Ties command line options to the fields of a struct, then passes some of them on to the
 * services. `declare` comes first, the command line is read into the fields, and `apply` hands
 * them over.
 */
#include "platform/system/LaunchOptions.h"

#include "platform/base/Assets.h"
#include "platform/base/Error.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

namespace tq {

void LaunchOptions::declare(CommandLine& line) {
    line.flag("--mobile", mobile, "Play the phone variant; the mouse acts as a finger");
    // The callback keeps `this`, so the options must stay in place until the command line has been
    // read.
    line.read(
        "--size WxH", [this](const std::string& text) { size = parseScreenSize(text); }, "Use a window of this size");
    line.option("--data-dir DIR", dataDir, "Keep settings, progress and levels in this folder");
    line.option("--scene NAME", scene, "");
    line.read("--assets DIR", assets::addRoot, "");
}

void LaunchOptions::apply() const {
    host().mobile = mobile;
    host().windowSizeGiven = size.has_value();
    if (!dataDir.empty())
        files::setGameFolder(dataDir);
}

IVec2 parseScreenSize(std::string_view text) {
    constexpr int shortestSide = 64;
    constexpr int longestSide = 8192;
    const auto sides = splitText(text, "x");
    if (sides.size() != 2)
        fail("\"{}\" is not a size such as 1280x720", text);
    IVec2 size;
    parseField(sides[0], size.x);
    parseField(sides[1], size.y);
    // Clamping changes a size only if a side is out of range: 32x720 becomes 64x720, differs and
    // is refused.
    if (size != glm::clamp(size, shortestSide, longestSide))
        fail("each side must be {} to {} pixels", shortestSide, longestSide);
    return size;
}

}  // namespace tq
