#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tq {

class SceneObject;

/// What is wrong with the interface on the screen canvases as it stands, one line for each fault:
/// text that is clipped, unreadably small, overlapping or lacks a glyph; controls that overlap, are too small, or
/// are out of the pointer's or the keys' reach. With a `root`, only faults that involve something inside it count.
/// What lies behind a dialog is ignored. It may scroll lists.
std::vector<std::string> layoutProblems(const SceneObject* root = nullptr);

/// Runs `check` in a landscape, a portrait and a very wide window, each at the smallest and the largest UI size.
/// No frame runs in between; failures are labelled with the shape.
void forEachScreenShape(const std::function<void()>& check);

}  // namespace tq
