#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

/// Zooms the play camera at a steady rate. A new change replaces the running one.
class ChangeCameraSizeScript : public Component {
public:
    struct TriggerEvent {
        OneShotZones triggerObjectScriptList;
        ContinuousZones triggerContinuousEnterObjectScriptList;
        ContinuousZones triggerContinuousExitObjectScriptList;
        float CameraSize = 0;
        float TimeToChangeCameraSize = 0;
        Ref<ChangeCameraSizeScript> changeCameraSizeScript;

        /// Begins to listen. The entry must stay where it is from then on.
        void Init(ChangeCameraSizeScript& owner);
        void Trigger() const;
        void fields(Fields& f);
    };

    std::vector<TriggerEvent> triggerEventList;

    /// `cameraSize` is half the view's height in landscape; `timeToChange` is game time.
    void ChangeCameraSize(float cameraSize, float timeToChange);

    void fields(Fields& f) override;

private:
    void awake() override;
};

}  // namespace tq
