#include "platform/scene/Fields.h"

namespace tq {

/// Marks a button in scene data, and has no behaviour of its own.
class ButtonScript : public Component {};

REGISTER_COMPONENT(ButtonScript);

}  // namespace tq
