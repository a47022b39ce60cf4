#pragma once

#include "platform/scene/Template.h"

#include <string>
#include <vector>

namespace tq {

struct Level {
    static constexpr float DefaultDifficulty = 5;

    int id = 0;  ///< Within its pack, from 1. It says nothing about the order of play.
    std::string levelName;
    std::string creatorName;
    float difficulty = DefaultDifficulty;
    Template prefabLevel;
};

/// A chapter.
struct LevelPack {
    int id = 0;
    std::string name;
    std::vector<Level> levelsList;  ///< In order of play.
};

}  // namespace tq
