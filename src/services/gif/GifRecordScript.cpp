#include "services/gif/GifRecordScript.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(GifRecordScript);

}  // namespace tq
