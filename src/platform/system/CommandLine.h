#pragma once

#include "platform/scene/FieldText.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace CLI {
class App;
}

namespace tq {

/// Declares the options of a program, or of one of its subcommands, and fills the variables bound to them.
class CommandLine {
public:
    /// Throws for a text that it cannot take.
    using Reader = std::function<void(const std::string&)>;

    CommandLine(const std::string& program, const std::string& description);

    void flag(const std::string& name, bool& value, const std::string& help);

    /// `usage` is the name and one word for each value: "--at X Y". A usage without dashes is a required positional
    /// argument; "KEY..." is any number of them. An option with an empty `help` is not listed.
    void read(const std::string& usage, Reader reader, const std::string& help);

    /// The value is written as in scene files.
    template <class T>
    void option(const std::string& usage, T& value, const std::string& help) {
        read(
            usage, [&value](const std::string& text) { store(text, value); }, help);
    }

    /// `action` runs at the end of `parse`, if the subcommand was chosen. One of them has to be.
    CommandLine subcommand(const std::string& name, const std::string& description, std::function<void()> action);

    /// False when the line only asked for --help or --version, which has been answered. Throws for a mistake.
    bool parse(int argc, const char* const* argv);

private:
    explicit CommandLine(std::shared_ptr<CLI::App> app) : app_(std::move(app)) {}

    static void store(const std::string& text, auto& value) { parseField(text, value); }
    static void store(const std::string& text, std::filesystem::path& value) { value = text; }
    static void store(const std::string& text, std::vector<std::string>& values) { values.push_back(text); }

    template <class T>
    static void store(const std::string& text, std::optional<T>& value) {
        store(text, value.emplace());
    }

    std::shared_ptr<CLI::App> app_;
};

/// Runs the body of a program. An exception that leaves it becomes one line on standard error and the status 1.
int runProgram(std::string_view program, const std::function<int()>& body);

}  // namespace tq
