#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "presentation/modal_stack.h"
#include "rules/engine/cell.h"
#include "rules/engine/piece_definition.h"

namespace tarnwick {

class ArmedPowers;
class AudioPlayer;
class Board;
class ComboPopUp;
class CustomAnimations;
class GamePiece;
class PanelDefinition;

enum class GameState { GameActive, GameFinalizing, GameOver };
enum class NewPieceMethod { Appear, FallByGravity };

constexpr const char* nameOf(GameState state) {
    return std::array{"GameActive", "GameFinalizing", "GameOver"}[static_cast<std::size_t>(state)];
}

// What the engine's own parts know of it, its cells, panels and displays among them: the board's settings and
// geometry, the cells, the state of play, and the few things that they ask of the engine. `GameManager` extends it on
// the engine object, and its fields keep their names there.
//
// The cells are named here and defined with the panels above (rules/engine/board/), as the goals' record names the
// pieces: what sees only this record may pass the grid on, but reaches into a cell only where it sees the cell too.
class BoardState : public Component {
public:
    // A page that pauses play is open (see ModalStack): input and the clock stop, but not the board.
    static inline const bool& gamePaused = ModalStack::playPausedFlag();
    static inline bool& helpIsShowing = perRun(false);  // The tutorial is up: no hint pulses, no praise.

    // Set by the scene.
    BoardType boardType = BoardType::Square;
    bool usingPools = false;
    float size = 4;                // From one cell to the next.
    float spacingPercentage = 0;   // Of a cell, left free round pieces and panels,
    float paddingPercentage = 20;  // and round pieces besides.
    bool showCorners = false, showGrid = false, showPaddedTile = false;  // For VisualizedGrid.
    bool eliminatePreStartMatch = false;
    NewPieceMethod newPieceMode = NewPieceMethod::FallByGravity;
    Gravity currentGravity = Gravity::DOWN;
    float gameUpdateSpeed = 0.2f;   // Seconds.
    Ref<Object> pieceHolder;        // The pieces go here, where it is set: an object that stands where this one does.
    Ref<Object> selecetedcandyobj;  // Marks the touched piece.

    // Set by the level.
    int boardWidth = 4;
    int boardHeight = 4;
    int NumOfActiveType = 3;  // Colours in play.

    // Set when the grid is built.
    float boxPadding = 1;
    std::vector<PieceDefinition*> pieceTypes;  // By pieceKind.
    std::vector<PanelDefinition*> panelTypes;  // By panelKind.
    Ref<AudioPlayer> audioScript;
    Ref<CustomAnimations> animScript;
    Ref<ComboPopUp> comboScript;
    Grid<Board> board;
    Grid<int> BombTimer;  // What each timer bomb of the layout starts from.
    int panelCount = 0;

    // The state of play.
    GameState gameState = GameState::GameActive;
    std::int64_t score = 0;
    int moves = 0;  // Made so far.
    int currentCombo = 0;
    int maxCombo = 0;
    std::array<int, colourSlot::count> matchCount{};  // Pieces destroyed, by colour.
    int noOfShufflePieces = 0;                        // Dressed anew by the last reshuffle.

    // Where a cell lies, relative to the engine's object. Coordinates need not be on the board.
    Vec3 localPositionOf(Cell arrayRef) const;
    // The world position of a cell's centre. Coordinates must be on the board.
    virtual Vec3 getBoardPosition(Cell arrayRef) const = 0;
    // A random colour of those in play.
    int ranType() const;

    // Those of the level's opening; a level opened without them has none armed.
    virtual ArmedPowers& armedPowers() const = 0;
    // The player's drag from one cell onto its neighbour. False when the attempt was refused outright.
    virtual bool draggedFromHere(Cell pos, Cell partner) = 0;
    // Something on the board changed: the search for a move has to look again.
    virtual void notifyBoardHasChanged() = 0;
    // Starts the cell's refill, if it is on the board and needs one.
    virtual void dropPieces(Cell at) = 0;
    // The cells further down the slope that need a piece. With `ignoreTotalCount`, 1 is enough.
    virtual int countUnfilled(Cell from, bool ignoreTotalCount) const = 0;
    // Sends a copy of the piece to its goal's icon, if it counts towards one.
    virtual void flyToGoals(const GamePiece& piece) = 0;
    // A flight to the goal panel has landed.
    virtual void EndTweeen(Object& obj) = 0;
    // Destroys the piece a little later, if it is still there.
    virtual void DestroyItZar(std::shared_ptr<GamePiece> pcc) = 0;
};

}  // namespace tarnwick
