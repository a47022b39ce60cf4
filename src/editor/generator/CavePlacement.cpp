/*
 * Finds places in a carved room for the start, the landing and the rocket generators. The first
 * two state their needs as boxes and leave the search to FindBestFreePlaceForObjectFromPoint.
 * Generators only read the room and need the landing to be known, to keep away from it: random
 * cells are tested with canFace, then given a colour, that colour's behaviour and a position on
 * the map. The order of draws from the seeded Random decides the outcome, so a draw added or moved
 * changes what a seed yields.
 */
#include "editor/generator/CavePlacement.h"

#include "editor/generator/CaveSettings.h"
#include "editor/generator/FreePlace.h"
#include "editor/objects/LevelEditorRocketGenerator.h"
#include "platform/base/WeightedPicker.h"

namespace tq {
namespace {

// In cells.
constexpr int generatorBorder = 1;
// Straight distance from the landing; a generator must lie farther away than this.
constexpr float landingClearance = 7;
constexpr int launchDepth = 3;

// Ends the search in rooms with few fitting walls, which then get fewer generators than drawn.
constexpr int triesPerGenerator = 100;
// The index is cast to LevelEditorObjectType, so the order must follow that enum. The weights add
// up to 18, so the first colour has a chance of 10 in 18.
constexpr std::array<int, generatorColorCount> colorWeights{10, 6, 1, 1};

struct Facing {
    IVec2 direction;
    float degrees;  ///< Turns the generator's up onto the direction.
};

/// Of the diagonals, only these two have their flanks beside them; see `canFace`.
const std::array<Facing, 6> facings{
    {{{0, 1}, 0}, {{0, -1}, 180}, {{1, 0}, 270}, {{-1, 0}, 90}, {{1, 1}, 315}, {{-1, -1}, 135}}};

/// Whether a wall cell has wall on both flanks, and an open lane three cells wide before it.
bool canFace(const CaveGrid& room, IVec2 cell, IVec2 direction) {
    // At right angles to the direction: (0, 1) gives (-1, 0) and (1, 1) gives (-1, 1). But (1, -1)
    // would give (-1, 1) too, which lies along that direction and not beside it.
    const IVec2 flank(-std::abs(direction.y), std::abs(direction.x));
    if (room.isOpen(cell + flank) || room.isOpen(cell - flank))
        return false;
    const bool diagonal = direction.x != 0 && direction.y != 0;
    // A diagonal lane steps from corner to corner and would pass these two cells untested.
    if (diagonal && (room.isWall(cell + IVec2(direction.x, 0)) || room.isWall(cell + IVec2(0, direction.y))))
        return false;
    // Cells outside the room count as wall, so the lane must fit inside it.
    for (int depth = 1; depth <= launchDepth; ++depth)
        if (const IVec2 ahead = cell + depth * direction;
            room.isWall(ahead) || room.isWall(ahead + flank) || room.isWall(ahead - flank))
            return false;
    return true;
}

int drawGeneratorCount(IVec2 roomSize, const CaveSettings& settings, Random& random) {
    const auto gradation = float(settings.rocketGeneratorDifficulty);
    const int perStandardArea = roundToInt(settings.rocketGeneratorDifficultyCurve.evaluate(gradation));
    const IVec2 inner = roomSize - generatorBorder;
    // A 30 by 30 room with 3 per 100 cells gives 29 * 29 * 3 / 100 = 25, which the random factor
    // of 0.7 to 1.3 then varies. The standard area must not be 0.
    const int usual = inner.x * inner.y * perStandardArea / settings.rocketGeneratorStandartAreaTiles;
    return roundToInt(float(usual) * float(random.NextDouble() * 0.6 + 0.7));
}

/// The chosen cells by index, each with its angle. A cell that can face two ways counts twice, and faces the later one.
std::map<int, float> chooseCells(const CaveGrid& room, IVec2 landing, int count, Random& random) {
    std::map<int, float> chosen;
    const IVec2 end = room.size() - generatorBorder;
    for (int tries = 0, placed = 0; tries < count * triesPerGenerator && placed < count; ++tries) {
        const IVec2 cell{random.Next(generatorBorder, end.x), random.Next(generatorBorder, end.y)};
        if (room.isOpen(cell) || glm::length(Vec2(cell - landing)) <= landingClearance ||
            chosen.contains(room.indexOf(cell)))
            continue;
        // There is no early exit: a wall one cell thick with open lanes above and below ends up
        // facing down and uses up two of the count. Only opposite facings can both fit, as others
        // disagree about the cells beside the wall.
        for (const Facing& facing : facings) {
            if (canFace(room, cell, facing.direction)) {
                chosen[room.indexOf(cell)] = facing.degrees;
                ++placed;
            }
        }
    }
    return chosen;
}

float GetRandomNumber(double minimum, double maximum, Random& random) {
    return float(random.NextDouble() * (maximum - minimum) + minimum);
}

RocketGeneratorSettings drawBehaviour(LevelEditorObjectType color, Random& random) {
    using MoveMode = FollowRocketScript::MoveMode;
    // Force and speed are both drawn whatever the move mode, so the colour does not shift the
    // draws that follow.
    RocketGeneratorSettings settings;
    settings.moveMode = color == LevelEditorObjectType::RocketGeneratorRed ? MoveMode::Speed : MoveMode::Force;
    settings.generationTime = GetRandomNumber(2, 10, random);
    settings.overallRocketLimit = roundToInt(GetRandomNumber(1, 5, random));
    settings.moveForce = GetRandomNumber(300, 600, random);
    settings.moveSpeed = GetRandomNumber(7, 14, random);
    settings.rotationSpeed = GetRandomNumber(1.1, 2.8, random);
    settings.activationDistance = GetRandomNumber(28, 38, random);
    return settings;
}

}  // namespace

IVec2 SetStartPosition(CaveGrid& room, IVec2 relativeNodeCoord, bool toBeFar) {
    // Box corners are included, so this requires 3 by 5 cells and prefers 5 by 7.
    const PlaceNeeds needs{.required = {{{-1, -2}, {1, 2}}},
                           .preferred = {{{-2, -3}, {2, 3}}},
                           .targetCoordPointShouldBeFree = true,
                           .cutOutRequiredSpace = true};
    return FindBestFreePlaceForObjectFromPoint(room, needs, relativeNodeCoord, toBeFar, Distance2DGrid::Wave);
}

IVec2 SetLandingPosition(CaveGrid& room, IVec2 relativeNodeCoord, bool toBeFar) {
    const IVec2 aboveDeck(0, 1);
    // Requires 3 by 3 cells and prefers 5 by 3, with a row of three wall cells as the deck.
    const PlaceNeeds needs{.required = {{{-1, 0}, {1, 2}}, aboveDeck},
                           .preferred = {{{-2, 0}, {2, 2}}, aboveDeck},
                           .walls = PlaceNeeds::Space{{{-1, 0}, {1, 0}}},
                           .cutOutRequiredSpace = true};
    return FindBestFreePlaceForObjectFromPoint(room, needs, relativeNodeCoord, toBeFar, Distance2DGrid::Wave);
}

void NeighborsPerimeterDoAction(const CaveGrid& room, IVec2 startPoint, int radius,
                                const std::function<void(IVec2)>& action) {
    const auto visit = [&](int dx, int dy) {
        if (const IVec2 cell = startPoint + IVec2(dx, dy); room.contains(cell))
            action(cell);
    };
    for (const int dy : {radius, -radius})
        for (int dx = -radius; dx <= radius; ++dx)
            visit(dx, dy);
    // The rows already include the corners, so the columns leave them out. For a radius of 1 or
    // more each cell comes up once: radius 2 gives 5 + 5 + 3 + 3 = 16, less those outside the
    // room.
    for (const int dx : {radius, -radius})
        for (int dy = 1 - radius; dy < radius; ++dy)
            visit(dx, dy);
}

LevelEditorObjectList SetProcedurallyRocketGenerators(const CaveGrid& room, IVec2 roomOffset, IVec2 landing, int seed,
                                                      const CaveSettings& settings, Random& colorRandom) {
    Random random(seed);
    const int count = drawGeneratorCount(room.size(), settings, random);
    const std::map<int, float> cells = chooseCells(room, landing - roomOffset, count, random);

    WeightedPicker colors;
    std::array<RocketGeneratorSettings, generatorColorCount> behaviours;
    // Drawn once per colour, even for colours that no generator gets, so generators of one colour
    // in a room differ only in their initial progress.
    for (int color = 0; color < generatorColorCount; ++color) {
        colors.add(color, colorWeights[color]);
        behaviours[color] = drawBehaviour(LevelEditorObjectType(color), random);
    }

    LevelEditorObjectList generators;
    // The map runs by cell index, not in the order of the tries, so colours and progress are dealt
    // out row by row from the bottom.
    for (const auto& [index, degrees] : cells) {
        const int color = colors.pick(colorRandom);
        RocketGeneratorSettings behaviour = behaviours[color];
        behaviour.initialProgress = random.value();
        generators.push_back(std::make_shared<LevelEditorRocketGenerator>(
            LevelEditorObjectType(color), behaviour, Vec2(room.cellAt(index) + roomOffset), degrees));
    }
    return generators;
}

}  // namespace tq
