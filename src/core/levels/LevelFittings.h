#pragma once

// What the controller adds to a built-in level once it is loaded.

namespace tq {

class LevelPrefabScript;
class SceneObject;
class Template;

/// Swaps the level's own landing site for a copy of the shared one, as wide and as lively. Returns the copy.
SceneObject& replaceLandingSite(LevelPrefabScript& level, const Template& sharedSite);

/// The bubbles of the two levels that introduce the good and the evil zones. Each goes when its zone fires.
void addHints(int levelPackId, int levelId, const SceneObject& level, const Template& bubble, SceneObject& canvas);

/// Clears the world canvas of all but the compass text.
void removeHints(SceneObject& canvas);

}  // namespace tq
