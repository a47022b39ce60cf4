#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

/// A platform that fades once a leg or the engine block has touched it, or a zone has fired, and then is gone.
/// It is solid until then. Whatever is drawn below its object fades along with it.
class FadingPlatformScript : public Component {
public:
    float timeToFade = 1;
    float alphaWhenDissapear = 0;
    OneShotZones triggerBecomeInteractableObjectScriptList;  ///< With any, touches count only after one has fired.
    OneShotZones triggerStartFadingObjectScriptList;
    ContinuousZones TriggerStartFadingContEnterList;
    ContinuousZones TriggerStartFadingContExitList;
    float setStartAlpha = -1;             ///< Shown from the start, if above 0.
    float overrideStartFadingAlpha = -1;  ///< Shown once it is interactable or told to fade, if above 0.

    bool beganFading = false;
    bool waitForTriggerBecomeInteractable = false;
    float currentAlpha = 1;

    void setAlphaValues();
    void TriggerBecomeInteractable();
    void TriggerStartFading();

    void fields(Fields& f) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void start() override;
    float shownAlpha() const;
    void showAlpha(float alpha);
    Routine Fade();

    float startAlpha_ = 1;
};

}  // namespace tq
