#pragma once

#include <memory>
#include <vector>

#include "platform/per_run.h"
#include "platform/render/label.h"
#include "platform/scene/component.h"

namespace tarnwick {

class GamePiece;

// What the engine and the pieces know of the level's goals: what the level asks for, what has been counted towards
// it, whether the level is ending, and where collected pieces fly. The engine fills in the goals from the level file
// and the pieces count into them; the referee, which extends this record on the engine object, shows them and judges
// by them. The engine and the pieces reach those of the loaded level as `BoardUtils::wc`.
class LevelGoals : public Component {
public:
    static inline bool& levelForfeited = perLevel(false);  // Given up, or lost by a piece.
    // The cell that the end bonus set off last; -1 for none.
    static inline int& prevX = perLevel(-1);
    static inline int& prevY = perLevel(-1);

    bool isTimerGame = false;
    float TimeGiven = 120;
    bool isScoreGame = false;
    int scoreToReach = 0;
    bool isMaxMovesGame = false;
    int allowedMoves = 40;
    bool isClearShadedGame = false;
    bool isGetTypesGame = false;
    std::vector<int> numToGet = std::vector<int>(9);  // By colour.
    bool isTreasureGame = false;
    int numOfTreasures = 3;
    int maxOnScreen = 2;
    bool ismergeGame = false;
    int numOfmerges = 3;
    bool isCharGame = false;
    int numOfChar = 3;

    std::vector<std::shared_ptr<GamePiece>> treasureList;
    int treasuresCollected = 0;
    int treasuresSpawned = 0;
    int MergesCollected = 0;
    std::vector<std::shared_ptr<GamePiece>> CharList;
    int charsCollected = 0;
    bool callNewCharpiece = false;
    bool ZarCharEscaped = false;

    bool isGameOver = false;  // The level is ending, or an offer is up.
    bool btimedone = false;

    // The icons that collected pieces fly to: the colours, then the keys (at KeyTargetRef), then the treasure.
    std::vector<Ref<Object>> TargetRef;
    int KeyTargetRef = 0;
    // The counters of the blockers that are left.
    Ref<Label> RockCountText, LockCountText, FrozenCountText, BearCountText, ShadedPanelText;

    virtual bool CanMakeMove() const = 0;
    // Whether the goals are met, counted afresh. A move that meets them wins, even when it would also lose the level
    // by a piece; such a piece leaves the end to the referee then.
    virtual bool goalsMetNow() = 0;
    virtual int movesLeft() const = 0;
    // Whether a new piece may be a treasure; drawn by chance.
    virtual bool canSpawnTreasure() const = 0;
    // These two refresh a counter and its done flag after the count has been raised.
    virtual void collectMerge() = 0;
    virtual void collectChar() = 0;
    // Ends the level after `aa` seconds, as a loss when `isOverd`. Only the first end to begin takes place.
    virtual Routine gameOver(bool isOverd, float aa) = 0;
    virtual bool endHasBegun() const = 0;
    // Shows the box that the board is shuffled in.
    virtual void animateShuffleBox() = 0;
};

}  // namespace tarnwick
