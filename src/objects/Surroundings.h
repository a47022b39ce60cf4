#pragma once

#include <string_view>

// What level objects know of the game around them.

namespace tq {

class RocketScript;
class SceneObject;

constexpr std::string_view legTag = "rocketLeg";
constexpr std::string_view engineBlockTag = "engineBlock";
constexpr std::string_view rocketBodyTag = "rocketBody";
constexpr std::string_view rocketPieceTag = "rocketPiece";  ///< Of the body's debris after a crash.

constexpr bool isRocketPartTag(std::string_view tag) {
    return tag == legTag || tag == engineBlockTag || tag == rocketBodyTag || tag == rocketPieceTag;
}

/// Null between levels.
RocketScript* playerRocket();
SceneObject* playerRocketBody();

/// The parent for whatever should go away with the level; null when none is loaded.
SceneObject* loadedLevel();

}  // namespace tq
