/*
 * Switches on exactly one of the two halves at start and again in every late update; without a
 * game controller that is Earth.
 */
#include "core/levels/MenuScenery.h"

#include "core/GameController.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(MenuScenery);

void MenuScenery::fields(Fields& f) {
    FIELDS(f, earth, mars);
}

void MenuScenery::lateUpdate() {
    const bool onMars = GameController::instance && game().activeBackground == GameController::Background::Mars;
    earth->setActive(!onMars);
    mars->setActive(onMars);
}

}  // namespace tq
