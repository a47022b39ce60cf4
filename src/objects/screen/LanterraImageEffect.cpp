#include "objects/screen/LanterraImageEffect.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LanterraImageEffect);

}  // namespace tq
