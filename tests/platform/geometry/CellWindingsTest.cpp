#include "platform/geometry/CellWindings.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

/// The top row first: a digit for the winding of each clear cell, a bar where an edge passes.
std::vector<std::string> pictureOf(const CellWindings& windings, IVec2 first, IVec2 last) {
    std::vector<std::string> rows(static_cast<std::size_t>(last.y - first.y + 1),
                                  std::string(static_cast<std::size_t>(last.x - first.x + 1), '|'));
    windings.forEachClearCell([&](IVec2 cell, int winding) {
        rows.at(static_cast<std::size_t>(last.y - cell.y)).at(static_cast<std::size_t>(cell.x - first.x)) =
            static_cast<char>('0' + winding);
    });
    return rows;
}

// A square from (0.5, 0.5) to (7.5, 5.5) with a clockwise hole from (2.5, 1.5) to (4.5, 3.5), in a grid of 8 × 6
// cells. Its level edges run along rows of cells.
TEST(CellWindingsTest, CountsOnlyCellsThatNoEdgePassesByTheirMiddles) {
    const std::vector<Outline> rings{{{0.5f, 0.5f}, {7.5f, 0.5f}, {7.5f, 5.5f}, {0.5f, 5.5f}},
                                     {{2.5f, 1.5f}, {2.5f, 3.5f}, {4.5f, 3.5f}, {4.5f, 1.5f}}};
    const std::vector<std::string> expected{"||||||||", "|111111|", "|1|||11|", "|1|0|11|", "|1|||11|", "||||||||"};
    EXPECT_EQ(pictureOf(CellWindings(rings, {0, 0}, {7, 5}, 0), {0, 0}, {7, 5}), expected);
}

TEST(CellWindingsTest, KeepsEdgesToTheLeftOfItsCellsAndWidensWhatEdgesPassByTheMargin) {
    // Only cells 3 to 5 of rows 2 and 3 are counted; the ring reaches from -10 to 4.6.
    const std::vector<Outline> ring{{{-10, 0}, {4.6f, 0}, {4.6f, 6}, {-10, 6}}};
    EXPECT_EQ(pictureOf(CellWindings(ring, {3, 2}, {5, 3}, 0), {3, 2}, {5, 3}),
              (std::vector<std::string>{"1|0", "1|0"}));
    EXPECT_EQ(pictureOf(CellWindings(ring, {3, 2}, {5, 3}, 0.5f), {3, 2}, {5, 3}),
              (std::vector<std::string>{"1||", "1||"}));
}

}  // namespace
}  // namespace tq
