#pragma once

namespace tq {

class Window;

/// Feeds `Input` with what the desktop has reported since the last call, and passes on its request to quit.
void pumpDeviceEvents(const Window& window);

}  // namespace tq
