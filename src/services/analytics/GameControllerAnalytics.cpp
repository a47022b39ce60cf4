/*
 * Passes the game's screen views and events straight on to the analytics SDK. The overloads differ
 * in the type of the parameter's value: text, whole number or fraction.
 */
#include "core/GameController.h"

#include "platform/sdk/Analytics.h"

// None of these touches the controller, so they may be called on any thread.

namespace tq {

void GameController::gaLogScreen(std::string_view title) {
    analytics::setCurrentScreen(title, voidStr);
}

void GameController::gaLogEvent(std::string_view name) {
    analytics::logEvent(name);
}

// The last argument is not sent. `GMA` passes 1 there, and only the name, the parameter and its
// text go out.
void GameController::gaLogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue,
                                std::int64_t /*dummy*/) {
    analytics::logEvent(name, parameterName, parameterValue);
}

void GameController::gaLogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) {
    analytics::logEvent(name, parameterName, parameterValue);
}

void GameController::gaLogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    analytics::logEvent(name, parameterName, parameterValue);
}

}  // namespace tq
