#pragma once

#include "platform/base/Random.h"

#include <string>

namespace tq {

/// Changes, drops, repeats or plants a few bytes, or writes a troublesome binary number over some.
std::string mutateBytes(std::string bytes, Random& random);

/// Mostly keeps the XML well-formed: gives an element a troublesome value, or drops, repeats or nests one.
std::string mutateXml(std::string xml, Random& random);

/// Also reaches into the compressed terrain and objects of a level document or a pack.
std::string mutateLevel(std::string xml, Random& random);

}  // namespace tq
