/*
 * Names the recorder's states, of which it holds one at a time.
 */
#pragma once

namespace tq {

enum class RecorderState { Recording, Paused, PreProcessing, WaitingToBeginRecord, WaitingToContinueRecord };

}  // namespace tq
