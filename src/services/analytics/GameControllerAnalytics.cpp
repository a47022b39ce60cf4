#include "core/GameController.h"

namespace tq {

// PENDING(services): there is no analytics SDK to report to yet.

void GameController::gaLogScreen(std::string_view) {}
void GameController::gaLogEvent(std::string_view) {}
void GameController::gaLogEvent(std::string_view, std::string_view, std::string_view, std::int64_t) {}
void GameController::gaLogEvent(std::string_view, std::string_view, std::int64_t) {}
void GameController::gaLogEvent(std::string_view, std::string_view, double) {}

}  // namespace tq
