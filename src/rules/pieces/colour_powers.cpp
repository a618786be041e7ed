// What the magic ball and the colour changer do to the board.

#include "platform/random.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/pieces/bomb_piece.h"
#include "rules/pieces/booster_strip.h"
#include "rules/pieces/colour_ball.h"
#include "rules/pieces/line_claims.h"
#include "rules/pieces/piece_rules.h"
#include "rules/pieces/stripes.h"
#include "rules/pieces/sweeps.h"
#include "rules/pieces/timer_bomb.h"

namespace tarnwick {
namespace {

// Characters and timer bombs do not come in every colour.
bool takesPaint(const PieceDefinition* kind) {
    // A null kind takes no paint, so the result can be used without a separate test.
    return kind && !kind->isSpecial && !isCharacter(kind) && !isA<TimerBombPiece>(kind);
}

}  // namespace

void SpecialFive::specialfive_powerup(Board& thisBd, int slotNum, float delay) {
    // The tapped piece plays the ball's part: the orbs start from it, and it is retired `delay`
    // after the others are hit.
    start(specialFiveColored(thisBd.piece(), slotNum, delay));
}

void SpecialFive::specialfive_zar(Board& thisBd, int slotNum, bool vertical) {
    start(specialFiveColoredVH(thisBd.piece(), slotNum, vertical));
}

void SpecialFive::specialfive_zar_bomb(Board& thisBd, int slotNum, float delay) {
    start(specialFiveColoredBomb(thisBd.piece(), slotNum, delay));
}

void SpecialFive::BlastFullBoard(Cell posB) {
    blastBoard(posB, scorePerCube);
}

void SpecialFive::colorChange_zarek(Board& thisBd, int slotNum) {
    // Zar_ColorChange throws its orbs from aa without setting it, so the aim is taken before it
    // starts.
    aimFrom(*thisBd.piece());
    start(Zar_ColorChange(thisBd, slotNum));
}

// The tapped special goes without setting off, and the orbs start from where it was.
Routine SpecialFive::absorb(Piece tapped) {
    co_await seconds(gm().gemSwitchSpeed);
    gm().audioScript->specialMatchSoundFx.play();
    retire(*tapped, 0, scorePerCube);
    aimFrom(*tapped);
}

Routine SpecialFive::specialFiveColoredVH(Piece tapped, int slotNum, bool vertical) {
    // The tapped piece is in `merging`, so it is not converted with the rest. The interval is
    // twice the default: ten pieces take about 0.6 s instead of 0.3 s.
    const Conversion conversion{
        .kind = stripeKind(vertical), .colour = slotNum, .merging = {tapped}, .interval = 0.06f};
    Pieces toBeDestroyed;
    // Raised before absorb so that its opening wait is covered as well; setOffInTurn lowers it at
    // the end.
    BoardShouldNotStable = true;
    co_await absorb(tapped);
    co_await convertColour(conversion, toBeDestroyed);
    co_await seconds(1);
    co_await setOffInTurn(toBeDestroyed, isStripe, 0.4f);
}

Routine SpecialFive::specialFiveColoredBomb(Piece tapped, int slotNum, float delay) {
    // With orbsLinger off, convertColour destroys each orb itself, so this routine has none to
    // remove before the bombs go off.
    const Conversion conversion{.kind = BombPiece::mee.get(),
                                .colour = slotNum,
                                .merging = {tapped},
                                .flightTime = 0.1f,
                                .interval = 0.1f,
                                .orbsLinger = false};
    Pieces toBeDestroyed;
    co_await absorb(tapped);
    co_await convertColour(conversion, toBeDestroyed);
    co_await seconds(delay);

    while (!toBeDestroyed.empty()) {
        const Piece bomb = randomOf(toBeDestroyed);
        // Taken out before the test below, so that a bomb which is skipped also shortens the list
        // and the loop comes to an end.
        std::erase(toBeDestroyed, bomb);
        if (!isOnBoard(*bomb) || !isA<BombPiece>(bomb->pd)) continue;
        bomb->master->destroyBox();
        // Three bombs that all go off take between 1.5 and 4.5 s, counting the pause after the
        // last.
        co_await seconds(randomFloat(0.5f, 1.5f));
    }
}

Routine SpecialFive::Zar_ColorChange(Board& thisBd, int slotNum) {
    constexpr float flightTime = 0.2f;
    const int paint = ExtraPack::ColorPowerNumber;  // The next colour may be drawn before this walk is over.

    gm().audioScript->matchFiveSoundFx.play();
    // The tapped piece is repainted on its own timer, as long as one orb's flight, and does not
    // wait for its turn in the walk.
    start(ChangeColorInTime(thisBd.piece(), paint, flightTime));
    thisBd.isActive = true;
    co_await seconds(flightTime);

    for (const Board& cell : gm().board) {
        if (!isOfColour(cell, slotNum) || !takesPaint(cell.pd())) continue;
        // Holds the piece and not the cell, so the paint still reaches it if it drops during the
        // flight.
        const Piece piece = cell.piece();
        const Ref<Object> orb = throwOrb(cell, flightTime);
        // One orb flies at a time, so ten pieces take about 2 s.
        co_await seconds(flightTime);
        // Started and not awaited, because the repainting routine lasts more than 3 s and would
        // hold up the next orb.
        start(ChangeColorInTime(piece, paint, 0.1f));
        if (orb) orb->destroy();
    }
}

Routine SpecialFive::ChangeColorInTime(Piece piece, int colour, float delay) {
    co_await seconds(delay);
    // Asked after the delay, as the piece may by then have been destroyed or turned into a
    // special.
    if (!isOnBoard(*piece) || !takesPaint(piece->pd)) co_return;
    // The piece's own kind is passed back in, so only the colour is new.
    piece->resetMe(*piece->pd, colour);

    co_await seconds(3);
    piece->master->isActive = true;
}

}  // namespace tarnwick
