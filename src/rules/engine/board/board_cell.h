#pragma once

#include <memory>
#include <vector>

#include "rules/engine/board/board_panel.h"
#include "rules/engine/board/game_piece.h"
#include "rules/engine/cell.h"
#include "rules/engine/piece_definition.h"

namespace tarnwick {

class BoardState;
class HUDPopUp;

// One cell of the grid, despite its name: a piece on a panel, its neighbours, and what is going on in it.
class Board {
public:
    static constexpr float fullFoxHealth = 99;

    static inline bool& IsShuffling = perLevel(false);
    static inline float& foxNumhealth = perLevel(fullFoxHealth);  // The guard creature's health, per cent.

    Board(BoardState& engine, Cell place, Vec3 local);

    Vec3 position;  // Of the centre, in the world.
    Vec3 localPos;  // Relative to the engine's object.
    std::unique_ptr<BoardPanel> panel;
    Ref<HUDPopUp> scoreHUD;

    bool isFalling = false;       // A piece is moving in.
    bool isActive = true;         // To be looked at by the next scan for lines.
    bool isBeingDelayed = false;  // A refill has begun, or the piece waits to be destroyed.
    bool mustWait = true;         // A piece came to rest here, so a refill hesitates first.

    const Cell arrayRef;
    BoardState* const gm;

    // Null at the edges, and in the directions that the type of board does not have.
    Board* top = nullptr;
    Board* bottom = nullptr;
    Board* left = nullptr;
    Board* right = nullptr;
    Board* topLeft = nullptr;
    Board* topRight = nullptr;
    Board* bottomLeft = nullptr;
    Board* bottomRight = nullptr;
    std::vector<Board*> allNeighbourBoards;

    // Null after the piece has fallen out, and without a kind after it was destroyed.
    const std::shared_ptr<GamePiece>& piece() const { return _piece; }
    void setPiece(std::shared_ptr<GamePiece> newPiece);
    bool isFilled() const { return _piece && _piece->pd; }
    PieceDefinition* pd() const { return _piece ? _piece->pd : nullptr; }
    // Holds a piece of the kind at that position of the kind table.
    bool holds(int kind) const { return _piece && _piece->isKind(kind); }
    bool justCreated() const { return isFilled() && _piece->justCreated; }
    void setJustCreated(bool locked);

    bool replacementNeeded() const;
    // The cell may give its piece away to gravity.
    bool allowGravity() const;
    bool canBeMatched() const;
    bool canBeMatchedAs(int colour) const { return canBeMatched() && _piece->slotNum == colour; }
    // The piece is at rest on a panel that lets it be swapped.
    bool canBeSwapped() const;
    bool isBusy() const { return isBeingDelayed || isFalling || isActive; }
    // Empty, with no piece on its way.
    bool isVacant() const { return !isBeingDelayed && !isFilled() && !isFalling; }

    // Setting up.
    void init();
    void createObject(PieceDefinition& kind, int skinNum);
    void setSpecialPiece(PieceDefinition& kind, int timerVal);

    // Neighbours.
    void initNeighbourReferences();
    Board* boardEnumToReference(BoardDirection bd) const;
    Board* getBoardFromDirection(BoardDirection bd, int distance) const;
    std::vector<Board*> getAllBoardInDirection(BoardDirection bd) const;
    bool isNeighbourOf(const Board& other) const;
    // How many cells in a row, from the next one on, can be matched as that colour.
    int runLength(BoardDirection bd, int colour) const;

    // Arriving pieces.
    void spawnNew(PieceDefinition& kind, Vec3 offset, float dropSpeed, int skinNum);
    void spawnNewAppear(PieceDefinition& kind, float appearSpeed, int skinNum);
    // Slides the piece from wherever it is shown into the cell.
    void applyTweening(float dropSpeed);
    void applyTweeningAfterEffects();

    // Destruction by a line or a blast, which the panel and the kind may refuse.
    void destroyBox();
    // Destruction that nothing refuses, and that sends nothing to the goal panel.
    void forceDestroyBox();
    void destroyMarked();
    bool panelHit();
    void SplashDamage();
    // Both fire the old kind's power first. Only the first is counted among the specials made.
    void convertToSpecial(PieceDefinition& kind);
    void convertToSpecial(PieceDefinition& kind, int newSlotNum);
    void convertToSpecialNoDestroy(PieceDefinition& kind, int newSlotNum);

    // The reshuffle.
    void reset(PieceDefinition& kind, int skinNum);
    Routine shuffleEffect(Ref<Object> gp) const;
    static Routine shuffleAnimCompleted(float waitTime);

private:
    void place(PieceDefinition& kind, int skinNum, Vec3 shownAt);
    bool isConvertible() const;
    bool powerTakesOver();
    void countIfClimber();

    std::shared_ptr<GamePiece> _piece;
};

}  // namespace tarnwick
