#pragma once

#include "platform/base/Math.h"

#include <fmt/core.h>

#include <array>

namespace tq {

enum class RoomSide { up, right, down, left };

inline constexpr std::array roomSides{RoomSide::up, RoomSide::right, RoomSide::down, RoomSide::left};

constexpr RoomSide facing(RoomSide side) {
    return RoomSide((int(side) + 2) % 4);
}

/// From a room to its neighbour on that side.
inline IVec2 stepTowards(RoomSide side) {
    return {(side == RoomSide::right) - (side == RoomSide::left), (side == RoomSide::up) - (side == RoomSide::down)};
}

/// The sides on which a room has doors.
struct Vector4Bool {
    bool up = false;
    bool right = false;
    bool down = false;
    bool left = false;

    bool& operator[](RoomSide side) { return *std::array{&up, &right, &down, &left}[std::size_t(side)]; }
    bool operator[](RoomSide side) const { return std::array{up, right, down, left}[std::size_t(side)]; }
    bool any() const { return up || right || down || left; }

    /// "(1, 0, 0, 1)" for doors up and left.
    std::string ToString() const { return fmt::format("({:d}, {:d}, {:d}, {:d})", up, right, down, left); }
    bool operator==(const Vector4Bool&) const = default;
};

}  // namespace tq
