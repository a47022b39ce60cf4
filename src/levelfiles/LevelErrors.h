#pragma once

#include "platform/base/Error.h"

// Refusals that the player has been told about where they arose, so that no general message need follow.

namespace tq {

class UnknownLevelVersionException : public Error {
public:
    using Error::Error;
};

class StartOrLandingPositionsNotSetException : public Error {
public:
    using Error::Error;
};

/// Adds to the toast that the game cannot read a level of this version.
void showUnknownLevelVersion(int version);

/// Adds a short line to the toast about why a level is refused.
void showLevelRefusal(std::string_view reason);

}  // namespace tq
