#pragma once

#include <memory>
#include <vector>

#include "rules/engine/board/board_relay.h"
#include "rules/pieces/line_claims.h"

namespace tarnwick {

// The colour ball, made from a line of five. It clears every piece of one colour or, swapped with a stripe or a bomb,
// turns them all into copies of that partner and sets them off. The powers that work by colour live here too.
class SpecialFive : public GatheringPiece {
public:
    using Piece = std::shared_ptr<GamePiece>;

    static inline Ref<SpecialFive> mee;
    // One of the long sequences is running: the referee and the timer bombs wait for it.
    static inline bool& BoardShouldNotStable = BoardRelay::sweepUnderway;

    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;
    void extraPiecePositioning(Object& thisPiece) override;

    // A ball stays on the board while it sweeps, but neither merges nor sweeps again.
    bool isSweeping(const GamePiece& ball) const;
    Routine doPowerMergeFiveBombPiece(Cell posA, Cell posB, Piece ball, Piece bomb);

    // The magic ball on a plain piece, on a stripe, on a bomb and on a colour ball.
    void specialfive_powerup(Board& thisBd, int slotNum, float delay);
    void specialfive_zar(Board& thisBd, int slotNum, bool vertical);
    void specialfive_zar_bomb(Board& thisBd, int slotNum, float delay);
    void BlastFullBoard(Cell posB);
    // The colour changer.
    void colorChange_zarek(Board& thisBd, int slotNum);

private:
    using Pieces = std::vector<Piece>;

    // How the pieces of one colour are turned into specials, one after another.
    struct Conversion {
        PieceDefinition* kind;
        int colour;
        Pieces merging;  // The pieces that started it, which are left out.
        float flightTime = 0.02f;
        float interval = 0.03f;
        bool orbsLinger = true;
    };

    void onCreate() override;
    bool claims(const Runs& runs) const override { return claimsLine(pieceKind::colourBall, shapeOf(runs)); }
    bool gathers(const std::vector<Board*>& line, const Runs&) const override { return makeLineOf(5, line.size()); }
    void convert(Board& root) override;

    Routine specialFiveColored(Piece source, int slotNum, float delay);
    Routine specialMergeFive(Cell posA, Cell posB, Piece ball, Piece partner);
    Routine doPowerMergeFiveVH(Cell posA, Cell posB, Piece ball, Piece stripe, bool vertpwr);
    Routine doPowerMergeFiveFive(Cell posA, Cell posB);
    Routine mergeAndConvert(Cell posA, Cell posB, Piece ball, Piece partner, PieceDefinition* kind, Pieces& converted);

    Routine specialFiveColoredVH(Piece tapped, int slotNum, bool vertical);
    Routine specialFiveColoredBomb(Piece tapped, int slotNum, float delay);
    Routine absorb(Piece tapped);
    Routine Zar_ColorChange(Board& thisBd, int slotNum);
    Routine ChangeColorInTime(Piece piece, int colour, float delay);

    Routine convertColour(Conversion conversion, Pieces& converted);
    Routine setOffInTurn(Pieces pieces, bool (*isStillArmed)(const PieceDefinition*), float interval);
    static PieceDefinition* stripeKind(bool vertical);
    static bool isOfColour(const Board& cell, int colour);
    void aimFrom(const GamePiece& piece);
    // An orb appears at `aa` and, unless it is held back, flies to the cell.
    Object& throwOrb(const Board& target, float flightTime, bool heldBack = false);
    void removeOrbs();

    Vec3 aa{0};                          // Where the orbs start.
    std::vector<Ref<Object>> effGMList;  // The orbs of all the running sequences.
    Pieces sweeping_;
};

}  // namespace tarnwick
