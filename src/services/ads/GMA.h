#pragma once

#include "platform/scene/Component.h"

namespace tq {

// PENDING(services): only what the game core needs of it.
/// Interstitial ads, on the controller's object.
class GMA : public Component {
public:
    void init() {}
    void ShowInterstitial() {}
};

}  // namespace tq
