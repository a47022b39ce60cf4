/*
 * Script commands for what surrounds the game: time, drawing, the window's size, the clipboard,
 * and templates put into the scene by name. Those that change the size or the scene run one frame
 * afterwards, so that the next command meets a game that has already had a frame with the change.
 */
#include "platform/base/Error.h"
#include "platform/scene/Template.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

const ScriptCommand wait("wait SECONDS", [](Script& script, Words& words) {
    constexpr float longest = 24 * 60 * 60;
    const float seconds = words.number();
    // Checked before any time passes; the limit is one day, 86400 seconds.
    if (seconds < 0 || seconds > longest)
        fail("a wait lasts 0 to {} seconds", longest);
    script.driver.runSeconds(seconds);
});

const ScriptCommand screenshot("screenshot FILE.png",
                               [](Script& script, Words& words) { script.driver.screenshot(words.rest()); });

const ScriptCommand draw("draw true|false",
                         [](Script& script, Words& words) { script.driver.setDrawing(words.next<bool>()); });

const ScriptCommand resize("resize WxH", [](Script& script, Words& words) {
    script.driver.resize(parseScreenSize(words.word()));
    script.driver.runFrames(1);
});

const ScriptCommand clipboard("clipboard FILE",
                              [](Script&, Words& words) { host().setClipboard(files::read(words.rest())); });

const ScriptCommand saveClipboard("save-clipboard FILE",
                                  [](Script&, Words& words) { files::write(words.rest(), host().clipboard()); });

const ScriptCommand spawn("spawn TEMPLATE", [](Script& script, Words& words) {
    Template(std::string(words.word())).instantiate();
    script.driver.runFrames(1);
});

}  // namespace
}  // namespace tq
