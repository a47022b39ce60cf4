/*
 * Moves a component through its life by flags. `syncEnabled` derives from them whether it should
 * be live, and calls a hook only when that changes, so it can be called repeatedly. Hooks run
 * through `guarded`, which logs standard exceptions.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace tq {
namespace {

Routine delayedCall(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    syncEnabled();
}

void Component::destroy() {
    scene().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (retired_ || !object_->activeInHierarchy())
        return {};
    return scene().startRoutine(*this, std::move(routine));
}

RoutineHandle Component::callAfter(float delay, std::function<void()> action) {
    return startRoutine(delayedCall(delay, std::move(action)));
}

std::string Component::description() const {
    return fmt::format("{} ({})", object_->path(), typeName(typeid(*this)));
}

float* Component::floatField(std::string_view name) {
    return Fields::findFloat(*this, name);
}

void Component::wakeIfActive() {
    if (awoken_ || retired_ || !object_->activeInHierarchy())
        return;
    // Set before the hook, so that neither a nested call nor an exception makes `awake` run twice.
    awoken_ = true;
    guarded([this] { awake(); });
}

void Component::syncEnabled() {
    const bool shouldLive = awoken_ && enabled_ && !retired_ && object_->activeInHierarchy();
    if (shouldLive == live_)
        return;
    live_ = shouldLive;
    // A component that is switched off and on before its start is queued here again.
    if (live_ && !started_)
        scene().unstarted_.emplace_back(this);
    guarded([this] { live_ ? onEnable() : onDisable(); });
}

void Component::retire() {
    if (retired_)
        return;
    retired_ = true;
    stopAllRoutines();
    // With `retired_` already set, this can only switch off, so `onDisable` comes before
    // `onDestroy`.
    syncEnabled();
    if (awoken_)
        guarded([this] { onDestroy(); });
}

void Component::reportEscaped(const std::exception& error) const {
    writeLog(LogLevel::Escaped, fmt::format("{}: {}", description(), error.what()));
}

}  // namespace tq
