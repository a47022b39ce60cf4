#include "services/ads/GMA.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(GMA);

}  // namespace tq
