#pragma once

#include "platform/render/ImagePass.h"

namespace tq {

/// Base of the image passes that switch themselves off where they cannot run.
class PostEffectsBaseScript : public ImagePass {
public:
    bool isSupported = true;

    /// Readies what the pass needs. False, with a warning, when it cannot run.
    virtual bool CheckResources() = 0;

protected:
    /// Keeps a `material` that already has this shader. One that is missing or unusable disables the pass, and gives
    /// null.
    MaterialPtr CheckShaderAndCreateMaterial(const std::string& shader, MaterialPtr material);
    void ReportAutoDisable() const;
};

}  // namespace tq
