#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tween/tween.h"
#include "rules/engine/armed_powers.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"

namespace tarnwick {

class Label;
struct BoardColumns;
struct PowerPurse;

// What a level is opened with, handed to the engine by whatever builds the level: the engine reads nothing of the map
// or the store.
struct LevelOpening {
    // A special bought to start on the board, and what pays for it once it has a place.
    struct Booster {
        int piece = 0;
        std::function<void()> spend;
        const char* logLine = nullptr;
    };

    std::shared_ptr<BoardColumns> board;  // The chosen level's.
    std::vector<Booster> boosters;        // The chosen ones, in the order in which they are placed.
    std::shared_ptr<ArmedPowers> powers;  // The player's, as the power strip arms them.
    std::shared_ptr<PowerPurse> purse;    // What the power strip has of the player's stocks and coins.
    // Take the coins for a continue, and answer whether there were enough. One left blank refuses.
    std::function<bool()> payForMoves, payForTime;
};

// The board engine. It owns the grid and runs two routines over it until the level is over: one refills empty cells
// and notices when the board has come to rest, the other scans for lines. What a line makes, and what a special does,
// is up to the piece kinds. Its operations are spread over the files of this folder, a topic each. What its own parts
// below it know of it is the BoardState that it extends.
class GameManager : public BoardState {
public:
    static inline Ref<GameManager> mee;
    static inline bool& PlayerMadeAMoveCheck = perLevel(false);  // A move is being settled.

    // Set by the scene, beside those of BoardState. Times are seconds.
    bool moveOnlyAfterSettle = false;
    bool movingResetsCombo = true;
    float appearModeDelay = 0.6f;
    float appearModeSpeed = 0.8f;
    bool delayedGravity = true;
    float gravityDelayTime = 0.3f;
    float gravityDropSpeed = 0.25f;
    bool acceleratedVelocity = true;
    bool pieceDropExtraEffect = true;
    float matchCheckSpeed = 0.2f;
    float noMoreMoveResetTime = 2;
    float suggestionTimer = 5;
    float gemSwitchSpeed = 0.2f;
    float timeValidateMatch = 0.25f;  // How long a line that makes a special is left standing.
    Ref<Object> pieceManager;         // Carries the piece kinds, in table order.
    Ref<Object> panelManager;         // The same for the panel kinds.
    Ref<Object> transparentBg;        // The tutorial's dimming.
    Ref<Object> FoxThings, Fox;       // All that belongs to the guard creature, and the creature itself.
    Ref<Label> Fox_txt_health;

    // Set by the level.
    LevelOpening opening;
    ArmedPowers& armedPowers() const override;
    std::shared_ptr<BoardColumns> elementsAndGlass;

    // The state of play, beside that of BoardState.
    bool canMove = true;
    bool checkedPossibleMove = false;      // The board has been searched for a move, and has not changed since.
    bool isCheckingPossibleMoves = false;  // The search, or the reshuffle that it called for, is under way.
    std::vector<Ref<Object>> suggestedPieces;
    bool starOne = true, starTwo = true, starThree = true;  // The star has yet to light.
    std::array<Ref<Object>, 20> _dummypieces;               // Stand-ins that fly to the goal panel, used in turn.
    int _DummyCount = 0;

    // Cells, and where they are. Coordinates must be on the board.
    Board& iBoard(Cell arrayRef) { return board[arrayRef]; }
    const Board& iBoard(Cell arrayRef) const { return board[arrayRef]; }
    Board& cell(int x, int y) { return board[{x, y}]; }
    const Board& cell(int x, int y) const { return board[{x, y}]; }
    Vec3 getBoardPosition(Cell arrayRef) const override { return board[arrayRef].position; }
    Vec3 getBoardPosition(int x, int y) const { return cell(x, y).position; }
    int boardRadiusDistance(Cell bPosA, Cell bPosB) const { return ringDistance(bPosA, bPosB, boardType); }
    std::vector<Board*> getBoardsFromDistance(Cell point, int dist) { return getBoardsFromDistance(point, dist, dist); }
    // Ring by ring, outwards.
    std::vector<Board*> getBoardsFromDistance(Cell point, int distMin, int distMax);
    static Cell hexUnsquiggleArray(Cell array);
    static std::array<int, 3> hexGetCalcVector(Cell array);

    // The start of a level.
    void PreGameBoosters();
    void setAllXMLValues();
    void initializeGame();
    void preGameSetup();
    // Repaints one cell of a line that starts here. True when there was one.
    bool findPrematches(Cell origin);
    // Deals the collection targets to random colours, and pads them to nine.
    std::vector<int> pushToAry(std::vector<int> tempary) const;

    // Gravity.
    void gravityCheck();
    void dropPieces(Cell at) override;
    // These count the cells further down the slope that need a piece, as countUnfilled does.
    int countUnfilled(Cell from, bool ignoreTotalCount) const override;
    int countBlockedUnfilled(Cell from, bool ignoreTotalCount) const;
    int emptyBoxesBeyond(Cell from) const;
    void notifyBoardHasChanged() override;

    // Lines.
    void boardChecker();
    void checkTheboard();
    bool validateMatch(int checkNum, Cell root, Runs& runs);
    void increaseCombo();
    void increaseScore(int num, int x, int y);
    void increaseScore(int num, Cell arrayRef) { increaseScore(num, arrayRef.x, arrayRef.y); }

    // Swaps.
    bool draggedFromHere(Cell pos, Cell partner) override;
    // Whether a piece of that colour, arriving in that direction, would complete a line here.
    bool checkThisPosition(Cell at, int mType, Check dir) const;
    void playerMadeAMove();
    void climberMoved();
    // Exchanges two pieces for the look of a merge. The first slides over; the second only with `both`.
    void mergePieces(Cell arrayRef1, Cell arrayRef2, bool both) {
        start(mergePiecesRoutine(arrayRef1, arrayRef2, both));
    }

    // Destruction of whatever is in the cell after the delay, as by a blast.
    void destroyInTime(Cell arrayRef, float delay, int mScore);
    // Destruction of the piece that is in the cell now, wherever it falls meanwhile, without firing its power.
    void destroyInTimeMarked(Cell arrayRef, float delay, int mScore);
    void lockJustCreated(Cell at, float time) { start(lockJustCreatedRoutine(at, time)); }
    void splashFromHere(Cell arrayRef);
    // Destroys the piece a little later, if it is still there.
    void DestroyItZar(std::shared_ptr<GamePiece> pcc) override { start(destZar(std::move(pcc))); }
    // Has the cell scanned again in a moment.
    void MakeitActive(Cell at) { start(activobj(at)); }

    // Flights to the goal panel.
    Object& nextFlightCopy();
    void flyToGoals(const GamePiece& piece) override;
    void EndTweeen(Object& obj) override;
    static void DeactivateObj(Object& obj);

    // The board at rest.
    void detectPossibleMoves();
    bool checkNeighbourMatch(Board& temp, int type);
    // Whether dragging the origin's piece onto the other cell would be a merge.
    bool specialToPosition(Board* other, Board& origin);
    void callToNextInstruction();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    Routine updater();
    Routine movePieces(Board& empty);
    Routine animateMove(Board& target, BoardDirection onward);
    Routine spawnNew(Board& target, BoardDirection onward);
    Vec3 gravityVector() const;
    Routine appearModePieces(Board& target);
    float stepTime(int cellsToGo) const;
    void finishStep(Board& target, int cellsToGo, BoardDirection onward);
    std::pair<PieceDefinition*, int> chooseSpawn(Cell at);

    Routine boardCheckLooper();

    static bool offerMerge(Board& origin, Board& partner, bool execute);
    Routine switchPositions(Board& from, Board& to, bool byClimber);
    Routine revertMove(Board& from, Board& to);
    Routine mergePiecesRoutine(Cell arrayRef1, Cell arrayRef2, bool both);
    bool lastMoveIsSpokenFor() const;
    void keepSwap(Board& from, Board& to, bool madeLine, bool byClimber);
    bool liesOnLine(const Board& place) const;

    Routine destroyInTimeRoutine(Board& target, float delay, int mScore);
    Routine destroyInTimeMarkedRoutine(Board& target, float delay, int mScore);
    Routine lockJustCreatedRoutine(Cell at, float time);
    Routine destZar(std::shared_ptr<GamePiece> pcc);
    Routine activobj(Cell at);
    void throwAtCreature(Object& copy, float countDelay);
    void woundCreature();

    bool isInPlay() const;
    void searchForMove();
    bool hasMove(Board& cell);
    Routine suggestPiece();
    void suggestPieceScaler(float val, Object& go);
    void endPulse();
    void makesleep();
    bool aReshuffleCanHelp();
    Routine resetBoard();
    Routine makeShuffleFalse(float waitTime) { return Board::shuffleAnimCompleted(waitTime); }

    Ref<Object> foxHealth;  // The creature's health bar, found at the first hit.
    Task hint_;
    Tween pulse_;
    Ref<Object> pulsed_;
    int swapsSliding_ = 0;  // The player's, not yet judged.
    std::optional<std::int64_t> scoreAtLastShuffle_;
    bool shuffleOwed_ = false;  // The last search found no move, at a time when there could be no reshuffle.
};

}  // namespace tarnwick
