#pragma once

#include "platform/scene/Component.h"

namespace tq {

class ObjectPool;

/// Ends a short-lived effect after a time: back into its pool, or destroyed when it has none.
class SelfDestructScript : public Component {
public:
    float TimeToLive = 2;
    Ref<ObjectPool> objectPool;

    /// Schedules the end, unless one is scheduled. Whoever takes the object from a pool calls it again.
    void start() override;
    void Die();

    void fields(Fields& f) override;

private:
    RoutineHandle death_;
};

}  // namespace tq
