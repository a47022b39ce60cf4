#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Image;

/// A way out for a device that cannot bear antialiasing: pressed before start-up ends, the `Button` on its object
/// switches that off.
class MSAAOverrideDisable : public Component {
public:
    Ref<Image> StrikethroughImage;  ///< Optional.

    void MSAAButtonOverride() const;

    void fields(Fields& f) override;

private:
    void awake() override;
};

}  // namespace tq
