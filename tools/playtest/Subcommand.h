#pragma once

#include "platform/system/CommandLine.h"
#include "playtest/Registered.h"

namespace tq {

/// One of playtest's subcommands. Its `Job` has `void declare(CommandLine&)` and `bool run()`, true for success:
///
///     const Subcommand view("view", "Photograph a template", Subcommand::job<View>);
class Subcommand : public Registered<Subcommand> {
public:
    using Run = std::function<bool()>;
    using Declare = Run (*)(CommandLine&);

    /// One with an empty description is not listed.
    Subcommand(std::string_view name, std::string_view description, Declare declare)
        : Registered(name, this), description(description), declare(declare) {}

    template <class Job>
    static Run job(CommandLine& line) {
        const auto made = std::make_shared<Job>();
        made->declare(line);
        return [made] { return made->run(); };
    }

    const std::string_view description;
    const Declare declare;
};

}  // namespace tq
