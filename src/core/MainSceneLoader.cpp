/*
 * Starts loading scene "1" without blocking and, on update, shows how far it has come as a rounded
 * percentage and as the width of a bar.
 */
#include "core/MainSceneLoader.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

REGISTER_COMPONENT(MainSceneLoader);

void MainSceneLoader::fields(Fields& f) {
    FIELDS(f, progressText, progressBarRT, minWidth, maxWidth);
}

void MainSceneLoader::start() {
    scene().loadAsync("1");
}

void MainSceneLoader::update() {
    const float progress = scene().loadProgress();
    progressText->setText(fmt::format("{}%", roundToInt(progress * 100)));
    // Halfway, with the default widths, the bar is 140 + 0.5 * 2860 = 1570 wide.
    progressBarRT->sizeDelta.x = lerpClamped(minWidth, maxWidth, progress);
}

}  // namespace tq
