#pragma once

#include <string>
#include <vector>

namespace tq {

/// The names of the asset files whose root is a scene or an object, without the test data.
std::vector<std::string> shippedSceneFiles();

/// Builds each file's objects without waking them, and gives a line for each file with a mistake. A template that
/// others build on may be incomplete by itself; its mistakes show in theirs. It needs a running engine.
std::vector<std::string> findSceneMistakes(const std::vector<std::string>& names);

}  // namespace tq
