/*
 * Makes the material for an image pass, or returns the one passed in if its shader is already the
 * right one; an unusable shader clears isSupported and disables the pass.
 */
#include "objects/screen/PostEffectsBaseScript.h"

#include "platform/base/Log.h"

namespace tq {

MaterialPtr PostEffectsBaseScript::CheckShaderAndCreateMaterial(const std::string& shader, MaterialPtr material) {
    if (material && material->shader == shader)
        return material;
    isSupported = isShaderUsable(shader);
    if (!isSupported) {
        setEnabled(false);
        return nullptr;
    }
    material = std::make_shared<Material>();
    material->shader = shader;
    return material;
}

void PostEffectsBaseScript::ReportAutoDisable() const {
    logWarning("The image pass {} has been disabled, as it is not supported on this platform", description());
}

}  // namespace tq
