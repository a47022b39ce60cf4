#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <variant>

/// What the player does, as lines of JSON in a file of the game's own folder. Nothing leaves the machine.
/// Reports may come from any thread, and never fail.
namespace tq::analytics {

using Value = std::variant<std::string_view, std::int64_t, double>;

/// Beyond this the file becomes "analytics.old.jsonl", in place of the one before, and a new one begins.
constexpr std::uintmax_t mostBytes = 256 * 1024;

/// From now until the run ends, reports go to "analytics.jsonl" in this folder. Before, they are dropped.
void start(const std::filesystem::path& folder);

void setCurrentScreen(std::string_view name, std::string_view screenClass);
void logEvent(std::string_view name);
void logEvent(std::string_view name, std::string_view parameter, Value value);

}  // namespace tq::analytics
