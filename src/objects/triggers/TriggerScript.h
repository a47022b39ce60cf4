#pragma once

#include "platform/scene/Signal.h"

namespace tq {

/// A one-shot zone: fires when a part of the rocket first enters its trigger collider, and then removes its object.
class TriggerScript : public Component {
public:
    /// Shown, and bursts with a sound. Such a zone has a tile mesh and the tag "triggerGood" or "triggerEvil".
    bool isVisible = false;
    Signal<> m_callbackOnTrigger;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

private:
    void awake() override;
    void burst() const;

    bool fired_ = false;
};

}  // namespace tq
