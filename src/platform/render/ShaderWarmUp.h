#pragma once

#include "platform/system/HelperProcess.h"

#include <memory>
#include <string_view>

/// On a software renderer the first draw of each kind of thing compiles code for it, which takes longer than a frame;
/// the renderer keeps that code on disk for later runs. So that players do not meet those pauses when they first come
/// to a chapter, a helper draws every level once, out of sight, while they are still in the menus. It runs once for
/// each renderer and version of the game.
namespace tq::shaderWarmUp {

/// Makes a run of this program the helper.
inline constexpr std::string_view argument = "--warm-up-shaders";

bool isHelper(int argc, const char* const* argv);

/// Starts the helper where it is needed, with the graphics in use; otherwise returns null.
std::unique_ptr<HelperProcess> start();

}  // namespace tq::shaderWarmUp
