#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/object.h"

namespace tarnwick {

class Board;
class PieceDefinition;
class PieceTracker;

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

}  // namespace tarnwick
