#pragma once

namespace tq {

/// The shader warm-up helper's run: every level of the campaign, drawn for a few frames out of sight, with its
/// chapter's background, and nothing stored. Returns the exit status.
int warmUpEveryLevel();

}  // namespace tq
