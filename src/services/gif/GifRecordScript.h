#pragma once

#include "platform/scene/Component.h"

namespace tq {

enum class RecorderState { Recording, Paused, PreProcessing, WaitingToBeginRecord, WaitingToContinueRecord };

// PENDING(services): only what the game core needs of it.
/// Records play to GIF files; on the controller's object.
class GifRecordScript : public Component {
public:
    RecorderState recorderState() const { return RecorderState::Paused; }
    void Record() {}
    void ContinueRecording() {}
    void PauseRecord() {}
};

}  // namespace tq
