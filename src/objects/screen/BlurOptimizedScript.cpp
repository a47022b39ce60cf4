#include "objects/screen/BlurOptimizedScript.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(BlurOptimizedScript);

}  // namespace tq
