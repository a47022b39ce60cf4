#pragma once

#include "platform/scene/Signal.h"

namespace tq {

/// A lasting zone: tells when the first of the colliders that it counts has entered, and when the last has left.
class TriggerContinuousScript : public Component {
public:
    enum class Type { Rocket, Custom };

    Signal<> m_callbackOnTriggerEnter;
    Signal<> m_callbackOnTriggerExit;
    bool AccountRocketPieces = false;  ///< Counts crash debris too. Not to be changed while the level runs.
    Type type = Type::Rocket;
    std::string CustomTag;  ///< What a `Custom` zone counts.

    bool IsTouching() const;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void requireKnownType() const;
    bool counts(const Collider& other) const;

    std::vector<Ref<Collider>> touching_;
};

}  // namespace tq
