#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "rules/engine/cell.h"
#include "rules/engine/panel_rules.h"
#include "rules/engine/piece_definition.h"

// The cells of the board and what each holds: a panel of some kind, and a piece. The panel and the piece know the cell
// that holds them, and the cell acts through both, so they live together here.
namespace tarnwick {

class Board;
class BoardPanel;
class BoardState;
class HUDPopUp;
class PieceTracker;

// What all the panels of one kind have in common. The state of each is in its BoardPanel.
class PanelDefinition : public Component {
public:
    bool isInFront = false;
    bool hasStartingPiece = true;
    bool hasDefaultPanel = true;
    bool hasNoSkin = false;
    int defaultStrength = 0;
    std::vector<Template> skin;  // By durability.
    Vec3 pannelposi{0};          // Where the lollipop is about to be shown.

    // True when the panel reacted.
    virtual bool gotHit(BoardPanel& bp);
    virtual bool splashDamage(BoardPanel&) { return false; }

    virtual void onGameStart(Board&) {}
    virtual void onPanelCreate(BoardPanel&) {}
    virtual void onPanelDestroy(BoardPanel& bp);
    virtual void onPanelClicked(BoardPanel& bp);
    virtual void onPlayerMove(BoardPanel&) {}
    virtual void onBoardStabilize(BoardPanel&) {}

    virtual bool allowsGravity(BoardPanel& bp) = 0;   // A piece may fall in.
    virtual bool isMatchable(BoardPanel& bp) = 0;     // Its piece may be part of a line,
    virtual bool isSwitchable(BoardPanel& bp) = 0;    // be swapped,
    virtual bool isDestructible(BoardPanel& bp) = 0;  // be destroyed,
    virtual bool isStealable(BoardPanel& bp) = 0;     // or fall out.
    virtual bool isFillable(BoardPanel& bp) = 0;      // It gets a piece when pieces are dealt.
    virtual bool isSolid(BoardPanel& bp) = 0;
    virtual void playAudioVisuals(BoardPanel& bp) = 0;

    void lollyPopAnim();
};

// The tile or blocker of one cell: its kind, how worn it is, and the objects that show it.
class BoardPanel {
public:
    BoardPanel(PanelDefinition* newDefinition, int strength, Board* myMaster)
        : durability(strength), master(myMaster), pnd(newDefinition) {}

    int durability;  // The panel breaks when this falls below 0.
    Board* master;
    PanelDefinition* pnd;
    Ref<Object> backPanel;
    Ref<Object> frontPanel;
    Ref<Object> defaultPanel;  // The plain tile under everything.

    // The cell's piece was destroyed, or one beside it was. True when the panel reacted.
    bool gotHit();
    bool splashDamage();

    void setType(PanelDefinition* newDefinition, int strength);
    void setStrength(int strength);
    void initPanels();
    void createPanels();
    void destroyPanels();
    void onPanelCreate() { pnd->onPanelCreate(*this); }
    void onPanelDestroy() { pnd->onPanelDestroy(*this); }

    bool allowsGravity() { return pnd->allowsGravity(*this); }
    bool isMatchable() { return pnd->isMatchable(*this); }
    bool isSwitchable() { return pnd->isSwitchable(*this); }
    bool isDestructible() { return pnd->isDestructible(*this); }
    bool isStealable() { return pnd->isStealable(*this); }
    bool isFillable() { return pnd->isFillable(*this); }
    bool isSolid() { return pnd->isSolid(*this); }

private:
    void showWear();
    void createFrontPanel();
    void createBackPanel();
    void createDefaultPanel();
    void attachPanelScript();
    Object* placeSkin();
    Object& place(const Template& look);

    std::optional<bool> hasEvenTile_;
};

// One piece: its kind, its colour and the object that shows it. The record moves from cell to cell, and routines and
// lists may share it for longer than it is on the board. A record without a kind stands for an empty cell.
class GamePiece : public std::enable_shared_from_this<GamePiece> {
public:
    GamePiece(PieceDefinition* newPd, Board* newMaster, int type, Vec3 newPosition)
        : slotNum(type), master(newMaster), pd(newPd), position(newPosition) {}

    int slotNum;            // The colour.
    Ref<Object> thisPiece;  // Null until the piece is dressed, and again once it is gone.
    Board* master;          // The cell that holds the record, or last did.
    bool markedForDestroy = false;
    bool justCreated = false;  // A new special, which lines and ordinary destruction pass over.
    PieceDefinition* pd;
    Vec3 position;  // Where the object is put when the piece is dressed.

    // Of the kind at that position of the kind table.
    bool isKind(int kind) const;
    // A treasure or a climber, which no conversion may turn into something else.
    bool mustBeCollected() const;
    // Of the object; false or null when there is none.
    bool hasTag(std::string_view tag) const;
    PieceTracker* tracker() const;

    void init() { dressMe(); }
    // Gives the piece a new object that fits its kind and colour.
    void dressMe();
    // Releases the object only.
    void destroyCall();
    // Counts the piece, tells its kind and bursts it.
    void destroy();
    // Empties the record without any of that.
    void removePiece();
    void resetMe(PieceDefinition& pieceType, int skinNum);
    void specialMe(PieceDefinition& specialType);

private:
    int settleSkin();
    void forgetKind();
};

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

    // The reshuffle. The pieces leave their cells in turn, `shuffleStagger` apart, and each flies to the box, and
    // back, in `shuffleFlightTime`.
    static constexpr float shuffleStagger = 0.02f;
    static constexpr float shuffleFlightTime = 0.4f;
    // From a piece's leaving its cell to its coming back out of the box, when that many are shuffled.
    static float shuffleTimeAway(int pieceCount);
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
