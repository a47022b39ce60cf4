/*
 * Collects log lines in the scene's instance and, if asked, copies them to the engine log, with a
 * cursor that moves through the collected items.
 */
#include "core/helpers/CustomDebug.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(CustomDebug);

void CustomDebug::fields(Fields& f) {
    FIELDS(f, showConsole, duplicateToDefaultLog);
}

void CustomDebug::awake() {
    instance = this;
}

void CustomDebug::Log(std::string_view str, Type type) {
    Log(str, type, !instance || instance->duplicateToDefaultLog);
}

void CustomDebug::Log(std::string_view str, Type type, bool duplicate) {
    if (str.empty())
        return;
    // Lines may arrive before the engine exists, when there is no frame to ask for; they carry
    // frame 0.
    std::string text = fmt::format("{}(frame:{})", str, Engine::exists() ? Time::frameCount() : 0);
    if (duplicate)
        writeLog(LogLevel::Info, text);
    if (instance) {
        // The size before the push is the index of the new item, so the cursor jumps to the latest
        // line.
        instance->index = static_cast<int>(instance->itemList.size());
        instance->itemList.push_back({type, std::move(text)});
    }
}

void CustomDebug::UpButtonTouched() {
    index = std::max(index - 1, 0);
}

void CustomDebug::DownButtonTouched() {
    if (index + 1 < std::ssize(itemList))
        ++index;
}

}  // namespace tq
