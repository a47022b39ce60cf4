#pragma once

#include <memory>
#include <string>

namespace tq {

class RocketScript;

/// Notes what the rocket's parts touch, to tell afterwards what went wrong.
class CrashWitness {
public:
    struct Notes;

    explicit CrashWitness(RocketScript& rocket);

    /// "hit Level/Door/Bar", or the like.
    std::string causeOfCrash() const;

    /// ", touching Level/Floor" if there was such a contact just now; else empty.
    std::string lastTouch() const;

private:
    std::shared_ptr<Notes> notes_;
};

}  // namespace tq
