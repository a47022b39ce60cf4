/*
 * Appends one JSON object per line to a file in the folder that start() is given. Entries logged
 * before start(), or after the end of the engine has cleared the path, are dropped. The mutex
 * covers both the path and the writing, so calls from several threads do not mix their lines.
 */
#include "platform/sdk/Analytics.h"

#include "platform/scene/Engine.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <mutex>

namespace tq::analytics {
namespace {

using Json = nlohmann::ordered_json;

std::mutex mutex;
std::filesystem::path file;  ///< Empty outside a run.

void setFile(std::filesystem::path path) {
    const std::scoped_lock lock(mutex);
    file = std::move(path);
}

void append(Json entry) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    entry["time"] = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    // Invalid UTF-8 is replaced, where dump() would otherwise throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::scoped_lock lock(mutex);
    if (file.empty())
        return;
    std::error_code failure;
    // A file that does not exist yet sets the failure and skips this. A full one becomes
    // analytics.old.jsonl, replacing the one before, and if that fails, the entry is dropped.
    if (const auto size = std::filesystem::file_size(file, failure); !failure && size + line.size() > mostBytes) {
        std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".old.jsonl"), failure);
        if (failure)
            return;
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace

void start(const std::filesystem::path& folder) {
    setFile(folder / "analytics.jsonl");
    Engine::current().atEnd([] { setFile({}); });
}

void setCurrentScreen(std::string_view name, std::string_view screenClass) {
    append({{"screen", name}, {"class", screenClass}});
}

void logEvent(std::string_view name) {
    append({{"event", name}});
}

void logEvent(std::string_view name, std::string_view parameter, Value value) {
    append({{"event", name}, {"parameter", parameter}, {"value", std::visit([](auto v) { return Json(v); }, value)}});
}

}  // namespace tq::analytics
