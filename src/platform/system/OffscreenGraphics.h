#pragma once

namespace tq {

/// Gives this run a GL context that needs no display, with a default framebuffer of the drawable size, and tells the
/// `Display`. Call it again after that size has changed. The context lasts as long as the process.
void useOffscreenGraphics();

/// Returns once everything that was sent to the current context has been drawn.
void finishDrawing();

}  // namespace tq
