#include "menus/panels/TQTitleMeshScript.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TQTitleMeshScript);

}  // namespace tq
