#include "menus/settings/SettingsPanelScript1_8.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SettingsPanelScript1_8);

}  // namespace tq
