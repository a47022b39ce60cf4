#pragma once

namespace tq {
class Global;
}

/// How far the player has come. Packs and levels are given by their positions in the level table, from 0, not by ids;
/// editor levels never count. Unless told otherwise, a query reads the live record in its current mode.
namespace tq::LevelCompletionUtility {

bool checkIfLevelInLevelPackIsCompleted(int levelPackNumber, int levelNumber);
bool checkIfLastLevelInLevelPackIsCompleted(int levelPackNumber);
bool checkIfLastLevelInLevelPackIsCompleted(int levelPackNumber, bool hardcore);
bool checkIfLastLevelInLevelPackIsCompletedOnNormal(int levelPackNumber);
bool checkLastLevelInLastChapterCompleted(bool hardcore);

int getNumberOfCompletedLevelsInLevelPack(int levelPackNumber);
int getNumberOfCompletedLevelsInLevelPack(const Global& globalInstance, int levelPackNumber, bool hardcore);
int getNumberOfCompletedLevelsOverall();

/// A level completed in both modes counts twice.
int GetOverallNumberOfLevelsCompletedNormalAndHardcore(const Global& globalInstance);

}  // namespace tq::LevelCompletionUtility
