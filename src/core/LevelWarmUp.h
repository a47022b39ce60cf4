#pragma once

namespace tq {

/// The shader warm-up helper's run: every level of the campaign, drawn out of sight for a few frames as it starts and
/// then whole, with its chapter's background, and nothing stored. Returns the exit status.
int warmUpEveryLevel();

}  // namespace tq
