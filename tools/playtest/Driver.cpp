#include "platform/scene/Engine.h"
