/*
 * Weighs swaps of two neighbours by playing each on its own copy of the board and adding up points
 * for what it clears, makes and leaves. The swap is made first, then tried as a merge, and only
 * then for lines. Both work through strike, which takes a piece, books its worth and fires it if
 * it is special, and so comes back to strike. For an expert, falls and new lines follow until
 * nothing lines up. The board, the sum and the certainty are shared by all these steps, so their
 * order decides the result.
 */
#include "bot/forecast.h"

#include <algorithm>
#include <cstdlib>

#include "rules/engine/falls.h"
#include "rules/pieces/bomb_piece.h"
#include "rules/pieces/merges.h"

namespace tarnwick::bot {
namespace {

namespace worth {
constexpr float scoringPiece = pointsOfKind[pieceKind::plain];
constexpr float wantedColour = 5;
constexpr float panelHit = 10;
constexpr float treasureRow = 9;
constexpr float treasureHome = 40;
constexpr float mergeUpgraded = 15;
constexpr float mergeCollected = 80;
// Negative, as it is added for each second-stage piece that is struck; clearLine gives it back for
// pieces used in a line.
constexpr float mergeWasted = -20;
constexpr float climber = 50;
constexpr float lastChance = 400;  // Of a climber or a timer bomb that would lose the level next; less the later.
constexpr float stripe = 9;
constexpr float bomb = 11;
constexpr float colourBall = 28;
constexpr float nearGoal = 3;
}  // namespace worth

// Multiplied in once a fall: lines after the first fall count 0.8 of their worth, after the second
// 0.64.
constexpr float cascadeCertainty = 0.8f;
// Of its worth, what setting a special off is held to cost. At the full price the bot would hoard them.
constexpr float spentShare = 0.3f;

bool isStripe(Piece piece) {
    return piece.kind == pieceKind::horizontal || piece.kind == pieceKind::vertical;
}

// Zero marks a kind that is no special, which merge relies on to tell which pieces it uses up.
// Making a bomb adds 11, and setting it off takes back 11 * 0.3 = 3.3.
float worthOfKeeping(int kind) {
    if (kind == pieceKind::colourBall || kind == pieceKind::blaster) return worth::colourBall;
    if (kind == pieceKind::bomb) return worth::bomb;
    return isStripe({kind}) ? worth::stripe : 0;
}

}  // namespace

std::vector<Swap> rankSwaps(const BoardView& view, Player player, std::mt19937* whim) {
    // Less than the worth of any piece, so that a whim decides only between swaps that look alike.
    std::uniform_real_distribution<float> fancy(0, 0.5f);
    std::vector<std::pair<float, Swap>> weighed;
    const auto movable = [&](Cell cell) {
        return view.tiles.contains(cell) && view.tiles[cell].isOpen() && view.tiles[cell].piece;
    };
    for (int y = 0; y < view.tiles.height(); ++y) {
        for (int x = 0; x < view.tiles.width(); ++x) {
            for (const Axis& axis : axesOf(view.type)) {
                // One direction of each axis is enough: the neighbour on the other side meets this
                // cell in its own turn, so no pair is weighed twice.
                const Swap swap{{x, y}, stepFrom({x, y}, axis[0], view.type)};
                if (!movable(swap.from) || !movable(swap.to)) continue;
                if (const auto value = Forecast(view, player).worthOf(swap))
                    weighed.emplace_back(*value + (whim ? fancy(*whim) : 0), swap);
            }
        }
    }
    // Stable, so that without a whim equal swaps keep the order of the scan. The projection
    // compares worth alone, as a Swap has no order.
    std::ranges::stable_sort(weighed, std::greater{}, &std::pair<float, Swap>::first);
    std::vector<Swap> swaps;
    for (const auto& each : weighed) swaps.push_back(each.second);
    return swaps;
}

std::optional<float> Forecast::worthOf(Swap swap) {
    // Done before anything is tested, because merge and lineThrough both read the board as it
    // stands after the swap. A swap that comes to nothing is not undone in the view.
    std::swap(at(swap.from).piece, at(swap.to).piece);
    if (!merge(swap) && !clearLines({swap.from, swap.to})) return std::nullopt;
    // No fall is played here, so the treasures still hang where they were, and the room below them
    // is counted instead.
    if (player_ == Player::Casual) return worth_ + treasuresFreed();
    // Lowered before the fall, so that the first cascade already counts for less. No new pieces
    // enter, and the loop ends at the first fall that lines nothing up.
    do certainty_ *= cascadeCertainty;
    while (clearLines(fall()));
    return worth_ + prospects(swap.to);
}

template <class Visit>
void Forecast::forEachCell(Visit visit) {
    for (int x = 0; x < view_.tiles.width(); ++x)
        for (int y = 0; y < view_.tiles.height(); ++y) visit(Cell{x, y});
}

int Forecast::distance(Cell a, Cell b) const {
    return ringDistance(a, b, view_.type);
}

Forecast::Line Forecast::lineThrough(Cell root) {
    Line line;
    const int colour = at(root).lineColour();
    if (colour == Piece::none) return line;
    const auto joins = [&](Cell cell) { return view_.tiles.contains(cell) && at(cell).lineColour() == colour; };
    for (const Axis& axis : axesOf(view_.type)) {
        // Marks where this axis starts, so that a run too short can be cut off without losing the
        // cells of the axes before.
        const std::size_t before = line.cells.size();
        for (const BoardDirection side : axis)
            for (Cell next = step(root, side); joins(next); next = step(next, side)) line.cells.push_back(next);
        // Both sides together, without the root: one match on either side gives 2, a line of
        // three.
        const int length = static_cast<int>(line.cells.size() - before);
        if (length < 2)
            line.cells.resize(before);
        else
            line.shape.along(axis) = length;
    }
    return line;
}

bool Forecast::clearLines(const std::vector<Cell>& roots) {
    bool any = false;
    // The board changes between roots: the line of the first may already have used up the cell of
    // the next.
    for (const Cell root : roots) {
        const Line line = lineThrough(root);
        if (line.shape.count() == 0) continue;
        clearLine(root, line);
        any = true;
    }
    return any;
}

void Forecast::clearLine(Cell root, const Line& line) {
    // Copied now, because the strikes below empty the cell while the result still depends on what
    // stood there.
    const Piece first = at(root).piece;
    const bool merging = view_.wants.merges > 0;
    Piece made;
    if (merging && first.colour == colourSlot::mergeObject) {
        made = {pieceKind::plain, colourSlot::mergeSecondStage};
        worth_ += worth::mergeUpgraded * certainty_;
    } else if (merging && first.colour == colourSlot::mergeSecondStage) {
        // The strikes below charge mergeWasted for each piece of this line, so as much is given
        // back here. At full certainty three pieces book 80 + 3 * 20, the strikes take 60, and 80
        // remains.
        const float used = static_cast<float>(line.cells.size() + 1);
        worth_ += (worth::mergeCollected - used * worth::mergeWasted) * certainty_;
    } else if (const int special = specialLeftBy(claimantOf(line.shape)); special != noKind) {
        made = {special, specialKind[special] ? Piece::none : first.colour};
    }

    // All strikes come before the new piece is put down, or it would be struck along with the line
    // that made it.
    for (const Cell cell : line.cells) strike(cell);
    strike(root);
    if (first.kind == pieceKind::climber || !made) return;
    at(root).piece = made;
    worth_ += worthOfKeeping(made.kind) * certainty_;
}

// The pieces have changed places already. False when they do not merge.
bool Forecast::merge(Swap swap) {
    // Both are copied, since the loop below overwrites their cells before the partner's kind and
    // colour are used.
    const Piece dragged = at(swap.to).piece;
    const Piece other = at(swap.from).piece;
    const Merge merge = mergeOf(dragged.kind, other.kind);
    if (!merge) return false;
    const bool ballDragged = dragged.kind == pieceKind::colourBall;
    const Piece partner = ballDragged ? other : dragged;
    const Cell partnerCell = ballDragged ? swap.from : swap.to;

    // A special turns plain before its blow, so that strike does not fire it singly on top of the
    // merge's own effect. A piece worth nothing to keep is left to that effect.
    for (const Cell cell : {swap.from, swap.to}) {
        if (worthOfKeeping(at(cell).piece.kind) == 0) continue;
        worth_ -= worthOfKeeping(at(cell).piece.kind) * spentShare;
        at(cell).piece = {pieceKind::plain};
        strike(cell);
    }
    switch (merge.clearing) {
        case MergeClearing::none: break;
        case MergeClearing::board: forEachCell([this](Cell cell) { strike(cell); }); break;
        case MergeClearing::colour: sweepColour(partner.colour); break;
        case MergeClearing::copies: setOffCopies(partner, partnerCell); break;
        case MergeClearing::blasts:
            blast(swap.from, merge.reach);
            blast(swap.to, merge.reach);
            break;
        case MergeClearing::lines:
            fire({pieceKind::horizontal}, swap.to);
            fire({pieceKind::vertical}, swap.to);
            break;
        case MergeClearing::band:
            // A reach of 1 takes three rows and three columns on a square board. A sweep leaves
            // out the cell it starts from, but the start of an outer row lies in the middle column
            // and is struck with that.
            for (int offset = -merge.reach; offset <= merge.reach; ++offset) {
                if (view_.type == BoardType::Square) fire({pieceKind::horizontal}, {swap.to.x, swap.to.y + offset});
                fire({pieceKind::vertical}, {swap.to.x + offset, swap.to.y});
            }
            break;
    }
    return true;
}

void Forecast::sweepColour(int colour) {
    // The colour is read afresh at each cell, so pieces that a special has taken during the sweep
    // are passed over.
    forEachCell([&](Cell cell) {
        if (at(cell).piece.colour == colour) strike(cell);
    });
}

// Every piece of the partner's colour but a climber turns into a copy of it. Then the partner goes off, and each copy
// in turn that is still there; one that a blow has taken went off then.
void Forecast::setOffCopies(Piece partner, Cell partnerCell) {
    std::vector<std::pair<Cell, Piece>> copies;
    forEachCell([&](Cell cell) {
        Piece& piece = at(cell).piece;
        if (piece.colour != partner.colour || piece.kind == pieceKind::climber) return;
        copies.emplace_back(cell, piece);
        piece.kind = partner.kind;
    });
    fire(partner, partnerCell);
    for (const auto& [cell, original] : copies) {
        if (at(cell).piece.kind != partner.kind) continue;
        // The original goes back first, so that strike books the piece that really stood there and
        // charges nothing for a special that was only lent. The copy's effect is then fired
        // separately.
        at(cell).piece = original;
        strike(cell);
        fire(partner, cell);
    }
}

// Deals out the effect only; the special's own piece is the caller's business. Kinds not named
// here do nothing, so a colour ball that is merely struck sets nothing off.
void Forecast::fire(Piece special, Cell cell) {
    const std::span<const Axis> axes = axesOf(view_.type);
    if (special.kind == pieceKind::vertical) sweep(cell, axes.front());
    if (special.kind == pieceKind::horizontal)
        for (const Axis& axis : axes.subspan(1)) sweep(cell, axis);
    if (special.kind == pieceKind::bomb) blast(cell, BombPiece::blastRadius);
    if (special.kind == pieceKind::blaster) forEachCell([this](Cell each) { strike(each); });
}

void Forecast::sweep(Cell from, const Axis& axis) {
    // Nothing stops a sweep before the rim: a blocker is worn and the cells behind it are struck
    // as well.
    for (const BoardDirection side : axis)
        for (Cell next = step(from, side); view_.tiles.contains(next); next = step(next, side)) strike(next);
}

void Forecast::blast(Cell centre, int radius) {
    forEachCell([&](Cell cell) {
        if (distance(centre, cell) <= radius) strike(cell);
    });
}

void Forecast::strike(Cell cell) {
    Tile& tile = at(cell);
    // A blocker takes the blow in place of its piece. An empty cell ignores it, and then nothing
    // beside it wears either.
    if (tile.isBlocker()) return wear(tile);
    if (!tile.piece) return;

    if (tile.isGoal()) wear(tile);
    for (const BoardDirection side : neighboursOf(view_.type))
        if (const Cell next = step(cell, side); view_.tiles.contains(next) && at(next).isBlocker()) wear(at(next));
    // A treasure leaves only by falling, so the blow wears what is round it and no more.
    if (tile.piece.kind == pieceKind::treasure) return;

    // Emptied before the effect is fired; otherwise two horizontal stripes in one row would set
    // each other off without end.
    const Piece cleared = std::exchange(tile.piece, {});
    worth_ += worthOfClearing(cleared, cell) * certainty_;
    fire(cleared, cell);
}

void Forecast::wear(Tile& tile) {
    worth_ += worth::panelHit * certainty_;
    if (--tile.hitsLeft <= 0) tile.panel = panelKind::basic;
}

float Forecast::worthOfClearing(Piece piece, Cell cell) {
    float value = (view_.wants.score ? worth::scoringPiece : 1) - worthOfKeeping(piece.kind) * spentShare;
    // This uses up the goal as it counts: with two of a colour wanted, the first two cleared earn
    // 5 extra and the third nothing.
    if (piece.colour != Piece::none && view_.wants.colours[piece.colour]-- > 0) value += worth::wantedColour;
    if (piece.colour == colourSlot::mergeSecondStage && view_.wants.merges > 0) value += worth::mergeWasted;
    // A fuse of 4 adds 100 and a fuse of 1 the full 400. The floor of 1 keeps the divisor from
    // zero.
    if (piece.kind == pieceKind::timerBomb) value += worth::lastChance / static_cast<float>(std::max(piece.fuse, 1));
    // Rows count from 0, so the divisor is at least 1: on a board 9 high, row 8 adds 400 to the
    // climber's 50, and row 4 adds 80.
    if (piece.kind == pieceKind::climber)
        value += worth::climber + worth::lastChance / static_cast<float>(view_.tiles.height() - cell.y);
    return value;
}

// Lets the pieces drop down the slope, through holes but not past anything else. Gives the cells that took a piece.
std::vector<Cell> Forecast::fall() {
    const Slope slope = slopesOf(view_.gravity, view_.type)[0];
    std::vector<Cell> landed;
    // Each line down the slope from its lowest cell up, so that a piece falls as far as it can.
    forEachCell([&](Cell lowest) {
        if (view_.tiles.contains(step(lowest, slope.onward))) return;
        for (Cell cell = lowest; view_.tiles.contains(cell); cell = step(cell, slope.source)) {
            Tile& gap = at(cell);
            for (Cell above = step(cell, slope.source);
                 fallsInto(gap.panel) && !gap.piece && view_.tiles.contains(above); above = step(above, slope.source)) {
                if (!fallsOutOf(at(above).panel)) break;
                // An empty cell above gives nothing and the search goes on higher up; a piece
                // fills the gap and ends it.
                gap.piece = std::exchange(at(above).piece, {});
                if (gap.piece) landed.push_back(cell);
                if (gap.piece.kind != pieceKind::treasure) continue;
                worth_ += worth::treasureRow * static_cast<float>(distance(above, cell));
                // Emptying the cell lets the search go on, so the next piece above can drop into
                // it in the same pass. A treasure that falls three cells to get here earns 3 * 9 +
                // 40 = 67.
                if (gap.takesTreasure) {
                    worth_ += worth::treasureHome;
                    gap.piece = {};
                }
            }
        }
    });
    return landed;
}

// A treasure comes down as far as the cells cleared straight below it.
float Forecast::treasuresFreed() {
    const BoardDirection down = slopesOf(view_.gravity, view_.type)[0].onward;
    float value = 0;
    forEachCell([&](Cell cell) {
        if (at(cell).piece.kind != pieceKind::treasure) return;
        for (Cell below = step(cell, down);
             view_.tiles.contains(below) && fallsInto(at(below).panel) && !at(below).piece; below = step(below, down))
            value += worth::treasureRow;
    });
    return value;
}

// What the board that is left promises, and how much the move has stirred the pieces round a goal.
float Forecast::prospects(Cell swapped) {
    float value = 0;
    // With no goal on the board this start value stands: 9 by 9 cells give 3 / 19 in the last
    // term, against 3 for a swap right at a goal.
    int nearestGoal = view_.tiles.width() + view_.tiles.height();
    forEachCell([&](Cell cell) {
        const Piece piece = at(cell).piece;
        const bool bunch = piece.colour == colourSlot::mergeSecondStage && view_.wants.merges > 0;
        const bool hunted = piece.kind == pieceKind::climber || piece.kind == pieceKind::timerBomb;
        // The colour is withheld, because worthOfClearing would otherwise draw down the colour
        // goal for a piece that is still there.
        if (hunted) value += chanceOfLine(cell) * worthOfClearing({piece.kind, Piece::none, piece.fuse}, cell);
        if (bunch) value += chanceOfLine(cell) * worth::mergeCollected / 2;
        if (piece.kind == pieceKind::treasure) value -= worth::treasureRow * static_cast<float>(cell.y) / 2;
        if (hunted || at(cell).isGoal() || piece.kind == pieceKind::treasure)
            nearestGoal = std::min(nearestGoal, distance(cell, swapped));
    });
    return value + worth::nearGoal / static_cast<float>(1 + nearestGoal);
}

// A rough guess, from how much of its colour lies near, that the piece can be lined up soon.
float Forecast::chanceOfLine(Cell cell) {
    float chance = 0;
    forEachCell([&](Cell other) {
        // Skipping the cell itself also keeps the division below from zero.
        if (other == cell || at(other).lineColour() != at(cell).piece.colour) return;
        const int apart = std::abs(other.x - cell.x) + std::abs(other.y - cell.y);
        chance += 0.12f / static_cast<float>(apart * apart);
    });
    // A neighbour gives 0.12 and a piece two steps off 0.03. Three neighbours reach 0.36 and are
    // held at 0.35, so a promise counts for about a third of the real thing at most.
    return std::min(chance, 0.35f);
}

}  // namespace tarnwick::bot
