#pragma once

namespace tq {

/// Gives the live record a best time for exactly the first `count` levels of the campaign. It saves nothing.
void setProgress(int count, bool hardcore = false);

}  // namespace tq
