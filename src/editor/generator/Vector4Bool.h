#pragma once

#include "platform/base/Math.h"

#include <fmt/core.h>

#include <array>

namespace tq {

enum class RoomSide { up, right, down, left };

constexpr std::array roomSides{RoomSide::up, RoomSide::right, RoomSide::down, RoomSide::left};

constexpr RoomSide facing(RoomSide side) {
    return RoomSide((int(side) + 2) % 4);
}

/// From a room to its neighbour on that side.
inline IVec2 stepTowards(RoomSide side) {
    return {(side == RoomSide::right) - (side == RoomSide::left), (side == RoomSide::up) - (side == RoomSide::down)};
}

/// The sides on which a room has doors.
class Vector4Bool {
public:
    bool& operator[](RoomSide side) { return flags_[std::size_t(side)]; }
    bool operator[](RoomSide side) const { return flags_[std::size_t(side)]; }
    bool any() const { return *this != Vector4Bool(); }

    /// "(1, 0, 0, 1)" for doors up and left.
    std::string ToString() const { return fmt::format("({:d}, {:d}, {:d}, {:d})", flags_[0], flags_[1], flags_[2], flags_[3]); }

    bool operator==(const Vector4Bool&) const = default;

private:
    std::array<bool, roomSides.size()> flags_{};
};

}  // namespace tq
