/*
 * Turns short usage strings into CLI11 options whose callbacks write to the caller's variables.
 * The header's `option` goes through `read`, which chooses a list, a dashed option or a positional
 * argument from the text. The callbacks fire inside `parse`, so the bound variables must still
 * exist then. Mistakes leave as exceptions, which `runProgram` prints when it encloses the call.
 */
#include "platform/system/CommandLine.h"

#include "platform/base/Error.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace tq {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : app_(std::make_shared<CLI::App>(description, program)) {
    app_->set_version_flag("--version", program + " " + TQ_VERSION);
}

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
    app_->add_flag_callback(
        name, [&value] { value = true; }, help);
}

void CommandLine::read(const std::string& usage, Reader reader, const std::string& help) {
    const std::vector<std::string_view> words = splitText(usage);
    const bool isList = usage.ends_with("...");
    // "KEY..." is cut at its first dot to the name "KEY"; "--at X Y" gives "--at", with two values
    // to follow.
    const std::string name(isList ? words[0].substr(0, words[0].find('.')) : words[0]);

    // Captures copies, since it runs during `parse`, when `usage` and `reader` are gone.
    const auto readValues = [=](const CLI::results_t& values) {
        try {
            if (isList)
                std::ranges::for_each(values, reader);
            else
                reader(fmt::format("{}", fmt::join(values, " ")));
        } catch (const Error& error) {
            fail("{}: {}", name, error.what());
        }
        return true;
    };

    CLI::Option& option = *app_->add_option(name, readValues, help);
    if (isList)
        option.expected(0, -1)->allow_extra_args();
    else if (name.starts_with('-'))
        option.type_size(int(words.size()) - 1)->option_text(usage.substr(name.size() + 1));
    else
        option.required();
    if (help.empty())
        option.group("");
}

CommandLine CommandLine::subcommand(const std::string& name, const std::string& description,
                                    std::function<void()> action) {
    app_->require_subcommand(1);
    CLI::App* command = app_->add_subcommand(name, description)->callback(std::move(action));
    if (description.empty())
        command->group("");
    // Shares ownership of the root app while pointing at the command, so the returned object keeps
    // both alive.
    return CommandLine({app_, command});
}

bool CommandLine::parse(int argc, const char* const* argv) {
    try {
        app_->parse(argc, argv);
        return true;
    } catch (const CLI::Success& answered) {
        // CLI::Success derives from ParseError, so it has to be caught first; `exit` prints the
        // answer.
        app_->exit(answered);
        return false;
    } catch (const CLI::ParseError& error) {
        fail("{} (try --help)", error.what());
    }
}

int runProgram(std::string_view program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fputs(fmt::format("{}: {}\n", program, error.what()).c_str(), stderr);
        return 1;
    }
}

}  // namespace tq
