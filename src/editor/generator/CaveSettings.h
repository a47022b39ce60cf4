#pragma once

#include "platform/animation/Curve.h"
#include "platform/base/Math.h"

#include <string>

namespace tq {

class Fields;

/// What shapes a generated level. Sizes are in voxels; a pair of limits is the least and the greatest value.
struct CaveSettings {
    std::string seed;
    bool useRandomSeed = false;  ///< Draws a new seed for every level.

    int roomResolutionX = 0;
    int roomResolutionY = 0;
    int RoomBorderWidth = 2;
    int RoomHoleWidth = 3;   ///< Length of an opening between two rooms, along the wall.
    int RoomHoleHeight = 3;  ///< Its depth into each room.

    int randomFillPercent = 0;
    int SmoothingSteps = 0;
    int SmoothLimEmpty = -1;  ///< A cell with this many walls around it, or fewer, opens.
    int SmoothLimFull = 9;    ///< A cell with this many, or more, closes.

    bool ProcessRemovingSmallRegions = false;
    int wallThresholdSize = 50;  ///< The smallest island that stays, in cells.
    int roomThresholdSize = 50;  ///< The smallest pocket of air that stays.
    bool ConnectSurvivingRooms = false;
    int PassageWidthRadius = 0;
    int WidenPassagesSteps = 0;
    int MinPassageWidth = 1;

    int rocketGeneratorDifficulty = 0;     ///< The gradation; 0 places no generators.
    Curve rocketGeneratorDifficultyCurve;  ///< From the gradation to generators per standard area.
    int rocketGeneratorStandartAreaTiles = 100;

    // What the options panel offers.
    IVec2 RoomSizeXLimits{16, 200};
    IVec2 RoomSizeYLimits{16, 200};
    int RoomSizeXDefaultSize = 30;
    int RoomSizeYDefaultSize = 30;
    IVec2 RoomNumbersXLimits{1, 10};
    IVec2 RoomNumbersYLimits{1, 10};
    int RoomSizeXDefaultNumbers = 1;
    int RoomSizeYDefaultNumbers = 1;
    int RoomMaxSize = 10000;
    IVec2 RocketGeneratorDifficultyLimits{0, 10};
    int RocketGeneratorDifficultyDefault = 1;

    // How random levels are drawn. The curves map 0..1 to 0..1.
    Curve randomRoomSizeCurve;
    Curve randomRoomNumberCurve;
    std::vector<int> rocketGeneratorDifficultyWeights = std::vector<int>(11);

protected:
    void caveFields(Fields& f);
};

}  // namespace tq
