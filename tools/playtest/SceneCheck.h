#pragma once

#include <string>
#include <vector>

namespace tq {

/// The names of the asset files whose root is a scene or an object, without the test data.
std::vector<std::string> shippedSceneFiles();

/// Builds the file's objects without waking them, and removes them again. Throws for the first mistake.
/// It needs a running engine.
void checkSceneFile(const std::string& name);

}  // namespace tq
