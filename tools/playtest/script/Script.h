#pragma once

#include "playtest/Driver.h"
#include "playtest/Registered.h"
#include "playtest/Words.h"

namespace tq {

/// What a command works with.
struct Script {
    Driver& driver;

    /// Takes one line of output.
    std::function<void(std::string_view)> print;

    /// One command a line. Throws at the first that fails, naming its line.
    void run(std::string_view text, std::string_view source = "script");
};

/// A command of playtest's scripts. It fails by throwing.
///
///     const ScriptCommand wait("wait SECONDS", [](Script& script, Words& words) { ... });
class ScriptCommand : public Registered<ScriptCommand> {
public:
    using Action = void (*)(Script&, Words&);

    /// The first word of `usage` is its name.
    ScriptCommand(std::string_view usage, Action action)
        : Registered(Words(usage).word(), this), usage(usage), action(action) {}

    const std::string_view usage;
    const Action action;
};

}  // namespace tq
