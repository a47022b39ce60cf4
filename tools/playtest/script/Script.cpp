/*
 * Runs a script line by line: the first word picks a registered command, whose action reads its
 * arguments from the rest.
 */
#include "playtest/script/Script.h"

#include "platform/base/Error.h"

namespace tq {
namespace {

const ScriptCommand help("help", [](Script& script, Words&) {
    for (const auto& [name, command] : ScriptCommand::all())
        script.print(command->usage);
});

}  // namespace

void Script::run(std::string_view text, std::string_view source) {
    forEachLine(text, source, [this](std::string_view line, int) {
        Words words(line);
        const std::string_view name = words.word();
        if (!ScriptCommand::all().contains(name))
            fail("there is no command \"{}\"; \"help\" lists them", name);
        try {
            ScriptCommand::all().at(name)->action(*this, words);
            // Words left over are an error, though the action has already taken effect by then.
            words.expectEnd();
        } catch (const Error& error) {
            // Puts the command's text before the reason, so that the message shows which call
            // failed.
            fail("{}: {}", Words(line).rest(), error.what());
        }
    });
}

}  // namespace tq
