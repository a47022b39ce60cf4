#pragma once

#include "platform/ui/Widget.h"

namespace tq {

/// Cuts its object's children off at its upright rectangle, for the eye and for the pointer.
class Mask final : public Widget {};

}  // namespace tq
