#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/label.h"
#include "platform/scene/scene.h"
#include "presentation/modal_stack.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/cell.h"
#include "rules/engine/level_goals.h"

namespace tarnwick {

class Board;
class GameManager;
class GamePiece;

// The level's referee, beside the engine on the engine object. It holds the goals, the move limit and the clock,
// shows them on the goal panel and the target popup, and decides when the level is won, when a continue is offered
// and how the level ends. The blocker counts are not here: they stay in the level record.
class WinningConditions : public LevelGoals {
public:
    enum class Offer { Moves, Time };

    static constexpr int movesPerContinue = 5;
    static constexpr float secondsPerContinue = 15;

    // The loaded level's referee: the goals that the engine knows, `BoardUtils::wc`, seen as the referee.
    static inline const RefAs<WinningConditions, LevelGoals> obj{BoardUtils::wc};
    static inline bool& islevelfinish = perLevel(false);        // The goals were met.
    static inline bool& isoutofMovesAndTime = perLevel(false);  // An offer is pending.
    static inline bool& showsHelpPages = perRun(false);         // The settings' switch: a level opens its help pages.
    static inline bool& Maxlevelplayed = perLevel(false);       // The furthest level was just won: the map walks on.
    // The skin that stands for the climbing characters among the goals.
    static constexpr int charToCome = 0;

    float checkSpeed = 1;
    bool specialTheLeftovers = true;
    float secondsPerSpecial = 5;
    int movesPerSpecial = 1;
    bool popSpecialsBeforeEnd = true;
    int chanceToSpawn = 10;  // Per cent, that a new piece is a treasure.

    float timeKeeper = 0;     // Seconds used.
    float remainingTime = 0;  // Seconds that the end bonus has yet to pay out.
    // Where treasures leave the board. Left empty, it becomes each column's lowest cell that is not a hole.
    std::vector<Cell> treasureGoal;
    std::vector<Cell> MyTreasurePanels;  // Those of them that have a pickup marker.
    Vec3 treasurepos{0};

    bool bscoredone = false;
    bool bmovesdone = false;
    bool bshadeddone = false;
    bool btypesdone = false;
    bool btreasuresdone = false;
    bool mergegamedone = false;
    bool CharGamedone = false;

    Ref<GameManager> gm;

    Ref<Object> timeLabel, movesLabel2;  // The frames of the counters below.
    Ref<Label> timeText, movesText;

    Ref<Object> placeholderPanel;
    std::vector<Ref<Object>> CollectObjBoards;  // The goal panel's slots, from the left.
    Template textHolder;
    Ref<Label> scoreGoalText;        // The score target, in a panel that has no other goal.
    std::array<Ref<Label>, 9> desc;  // The colour counters.
    Ref<Label> treasureText, MergeText, CharText;

    Ref<Object> HintTargetHolder, TargetTint, targetholderChild;
    Ref<Label> collectTargetTxt;
    Ref<Object> scoreGoalPicture;  // Stands in for the icons when the score is the only goal.
    Template textHolder2;

    Ref<Object> shuffleBoxImg, shuffleBoxTopImg;
    // The arrows under the cells that treasures leave by: where they hang from a cell's middle, and their size.
    static constexpr Vec3 pickupMarkerOffset{0, -1.9f, -2.4f};
    static constexpr float pickupMarkerSize = 1.1f;
    Template TreassurePickUp;
    Ref<Object> TreasureArrowHolder;
    Template splPieceConvertObj;

    bool CanMakeMove() const override;
    bool goalsMetNow() override;
    int movesLeft() const override;
    float timeLeft() const { return TimeGiven - timeKeeper; }
    // Does nothing while the clock is running.
    void StartTimer();
    // Leaves exactly that long on the clock.
    void AddExtraTime(float secs) { timeKeeper = TimeGiven - secs; }

    bool canSpawnTreasure() const override;
    void collectMerge() override;
    void collectChar() override;

    // The answers to an offer. `movesGotSkip` is the moves or seconds that a paid skip leaves; 0 gives up.
    void GAMECONTINUE();
    void TIME_GAMECONTINUE();
    void GAMEOVER(int movesGotSkip);

    Routine gameOver(bool isOverd, float aa) override;
    void CallGameOver() { start(gameOver(false, 0)); }
    // Ends the level on the spot as a loss, unless another end has begun. True when the level now stands lost.
    bool concede();
    bool endHasBegun() const override { return outcome_ != Outcome::Open; }
    bool isWon() const { return outcome_ == Outcome::Won; }

    void animateShuffleBox() override;

private:
    enum class Outcome { Open, Won, Lost };

    void onCreate() override;
    void onStart() override;
    void showLimitCounter();

    void startChecks();
    Routine routineCheck();
    Routine timer();
    void checkTime();
    void checkMoves();
    bool countsColours() const;
    void countGoals();
    void checkColours();
    void showColourCounts();
    void showTime(float time);
    void showMovesLeft();
    bool goalsAreMet() const;
    void CheckAddMovesTime();
    static bool boardAtRest();

    Routine collectTreasure();
    void TreasureZar2Board();
    void collectLandedTreasures();
    void collectTreasureAt(Cell cell);
    void checkTreasures();

    Routine PopUpCheck(Offer offer);
    bool mayStillWin() const;
    bool payToContinue(bool& limitReached, const std::function<bool()>& pay);
    void resumeAfterContinue();

    bool beginEnd(Outcome outcome);
    void freezeBoard();
    Routine playOutEnd(float delay);
    void showResult();
    // Tells of the win, once, for the store to keep its unlock, its stars or a challenge's reward in one step.
    void storeWin();
    // Tells of the stars of a win already told, which the end bonus may raise.
    void storeStars() const;
    Routine showVelmo(float waitTime);
    Routine payOutLeftovers();
    Routine waitForSearchedBoard();
    Routine setOffAllSpecials();
    Routine setOffSpecialsAsBoardSettles();
    bool hasLeftovers() const;
    bool convertTime();
    bool convertMoves();
    Routine randomSpecialABoard();
    Board* getRandomBoard() const;
    Board* firstSpecial() const;
    bool hasRemainingSpecials() const { return firstSpecial() != nullptr; }
    void popASpecialPiece();

    void setUpTypes();
    void ShowHintTarget();
    std::string targetLine(bool IscollectObjectMode) const;
    Routine hidehintTarget();

    Outcome outcome_ = Outcome::Open;
    bool winStored_ = false;
    Task checks_;
    Task clock_;
    Modal targetPopup_{"goal popup", {.pausesPlay = true}};
    // Out of moves, play waits for the answer to the offer.
    Modal outOfMoves_{"out of moves", {.pausesPlay = true}};
    Task end_;
    int PCountt = 0;  // Calls that the end bonus has spent waiting on one colour ball.
};

}  // namespace tarnwick
