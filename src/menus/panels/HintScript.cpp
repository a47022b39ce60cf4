#include "menus/panels/HintScript.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(HintScript);

}  // namespace tq
