/*
 * Plays one match or power on a small mock board, over and over. InstantiateHelp looks up the
 * script of HelpType, lets a layout method choose the cells, the sliding piece (randVal) and its
 * goal (target_), and then builds the pieces. play() repeats two halves: setPositionsAndScales
 * restores that layout and starts the slide, and tweenCompleted sets off the effects. What a cycle
 * creates is kept in passing_ for the next one to clear, while pieces and tempPieces last and are
 * only moved, hidden and shown.
 */
#include "level/tutorial/demonstration.h"

#include <algorithm>
#include <cstdlib>

#include "level/tutorial/help_manager.h"
#include "platform/random.h"
#include "platform/tween/tween.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/pieces/colour_ball.h"

namespace tarnwick {
namespace {

using namespace pieceKind;

constexpr float bottomRow = -4.88f;
constexpr float pieceDepth = 1;
constexpr float slideTime = 0.5f;
constexpr float effectTime = 1;

enum class Shape { Row, Column, Tee, Ell, Pair };

struct Script {
    Shape shape;
    // One kind for each cell, in the order in which the layout gives them. In a pair a colour ball
    // must come last, since kinds.back() is tested for it and kinds.front() is taken as its
    // partner.
    std::vector<int> kinds;
    int makes = plain;  // The special that is left behind, if not plain.
};

// In the order of HelpOf.
const std::array<Script, 16> scripts{{
    {Shape::Row, {plain, plain, plain}},
    {Shape::Column, {plain, plain, plain, plain}, horizontal},
    {Shape::Row, {plain, plain, plain, plain}, vertical},
    {Shape::Row, {plain, plain, horizontal}},
    {Shape::Row, {plain, plain, vertical}},
    {Shape::Tee, {plain, plain, plain, plain, plain}, bomb},
    {Shape::Ell, {plain, plain, plain, plain, plain}, bomb},
    {Shape::Row, {plain, plain, bomb}},
    {Shape::Row, {plain, plain, plain, plain, plain}, colourBall},
    {Shape::Pair, {plain, colourBall}},
    {Shape::Pair, {horizontal, vertical}},
    {Shape::Pair, {horizontal, bomb}},
    {Shape::Pair, {vertical, bomb}},
    {Shape::Pair, {horizontal, colourBall}},
    {Shape::Pair, {vertical, colourBall}},
    {Shape::Pair, {bomb, colourBall}},
}};

// The enum value is the index into the table, so a new HelpOf needs its script at the same
// position; at() throws when there is none.
const Script& scriptOf(HelpOf type) {
    return scripts.at(static_cast<std::size_t>(type));
}

const Template& effectOf(int kind) {
    const CustomAnimations& effects = *CustomAnimations::Instance();
    switch (kind) {
        case horizontal: return effects.horizontalAnim;
        case vertical: return effects.verticalAnim;
        case bomb: return effects.bombAnim;
        default: return effects.PieceDestroyEffect;
    }
}

Vec3 onMockBoard(Cell cell) {
    return {Vec2{cell.x, cell.y} * HelpManager::Distance, pieceDepth};
}

}  // namespace

// Pieces hang under a parent that stands at cell (0, 0) and use onMockBoard alone; effects hang
// under this object and need that offset added. Cell (2, 1) gives x = -4.9 + 2 * 2.45 = 0 and y =
// -4.88 + 2.45 = -2.43.
Vec2 Help::placeOf(Cell cell) {
    return Vec2{HelpManager::MakeItCenterVal, bottomRow} + Vec2(onMockBoard(cell));
}

void Help::onEnable() {
    // Without a board there is nothing to play yet; InstantiateHelp starts the loop itself once it
    // has built one.
    if (piecesParent) start(play());
}

void Help::InstantiateHelp() {
    const Script& script = scriptOf(HelpType);
    std::vector<Cell> cells;
    if (script.shape == Shape::Pair)
        cells = rowColAllignment();
    else if (script.shape == Shape::Tee || script.shape == Shape::Ell)
        cells = lortAllignment(script.shape == Shape::Tee);
    else
        cells = rowColAllignment(static_cast<int>(script.kinds.size()), script.shape == Shape::Column);

    InstantiatePieces(script.kinds, cells);
    // These extras exist only for a pair with a colour ball, and their presence is what later
    // makes tweenCompleted choose destroyEffectFivePower.
    if (script.kinds.back() == colourBall) InstantiateTempPieces(3);
    start(play());
}

std::vector<Cell> Help::rowColAllignment(int count, bool upright) {
    // The upper bound of randomInt is exclusive. A column of four fills the height of the board,
    // so it starts at y = 0, and its x is always 0, which leaves column 1 free for the slider.
    const Cell first{randomInt(0, columns - count), upright ? 0 : randomInt(0, rows)};
    // Five in a row are completed by the middle piece, four by one of the two inner ones, three by
    // any of them.
    randVal = count == 5 ? 2 : randomInt(count == 4 ? 1 : 0, 3);
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) cells.push_back(upright ? Cell{first.x, i} : Cell{first.x + i, first.y});

    // The slider's place in the line becomes the goal, and the piece itself is laid out one cell
    // off it. In a row it starts above, or below if the row is the topmost: for y = 3, 3 + 1 < 4
    // fails and it starts at y = 2.
    Cell& slider = cells[randVal];
    target_ = slider;
    if (upright)
        ++slider.x;
    else
        slider.y += slider.y + 1 < rows ? 1 : -1;
    return cells;
}

std::vector<Cell> Help::lortAllignment(bool tee) {
    std::vector<Cell> cells = tee ? std::vector<Cell>{{2, 0}, {2, 1}, {2, 3}, {1, 2}, {3, 2}}
                                  : std::vector<Cell>{{2, 0}, {2, 1}, {1, 2}, {4, 2}, {3, 2}};
    // Entry 2 of both layouts is the slider, and the corner or crossing (2, 2) is left empty for
    // it. It comes from (2, 3) for the T and from (1, 2) for the L.
    randVal = 2;
    target_ = {2, 2};
    // Half of the time the shape is turned upside down: y becomes 3 - y, which takes the goal from
    // row 2 to row 1.
    if (randomInt(0, 2) == 1) {
        for (Cell& cell : cells) cell.y = rows - 1 - cell.y;
        target_.y = 1;
    }
    return cells;
}

std::vector<Cell> Help::rowColAllignment() {
    const int row = randomInt(1, 3);
    const std::vector<Cell> cells{{2, row}, {3, row}};
    randVal = randomInt(0, 2);
    target_ = cells[1 - randVal];
    return cells;
}

void Help::InstantiatePieces(const std::vector<int>& kinds, const std::vector<Cell>& cells) {
    piecesParent = object().addChild("Pieces", {placeOf({0, 0}), 0});
    for (std::size_t i = 0; i < cells.size(); ++i) pieces.push_back({addPiece(kinds[i], cells[i]), cells[i]});
}

void Help::InstantiateTempPieces(int pieceCount) {
    // Cells are drawn until enough are free. This ends for three extras: the pair bars 8 of the 20
    // cells and each extra at most 5, so at least 2 of the remaining 12 are left for the third.
    while (std::ssize(tempPieces) < pieceCount) {
        const Cell cell{randomInt(0, columns), randomInt(0, rows)};
        if (!checkPossibleMatch(cell)) tempPieces.push_back({addPiece(plain, cell), cell});
    }
}

// Whether a piece is in the cell or beside it.
bool Help::checkPossibleMatch(Cell cell) const {
    const auto near = [cell](const MockPiece& piece) {
        return std::abs(piece.home.x - cell.x) + std::abs(piece.home.y - cell.y) <= 1;
    };
    return std::ranges::any_of(pieces, near) || std::ranges::any_of(tempPieces, near);
}

Object& Help::addPiece(int kind, Cell cell) {
    // The kind is an index into PiecesTypes, so HelpManager must have collected the scene's kinds
    // before; at() throws for one that is absent.
    Object& piece =
        instantiate(HelpManager::Instance()->PiecesTypes.at(kind)->getSkin(SlotNum), {}, piecesParent.get());
    piece.localPosition = onMockBoard(cell);
    piece.localScale = HelpManager::DefaultScale;
    return piece;
}

Object& Help::addEffect(const Template& effect, Vec2 place) {
    return *passing_.emplace_back(instantiate(effect, object().toWorld({place, 0}), &object()));
}

Routine Help::play() {
    while (true) {
        setPositionsAndScales();
        co_await seconds(slideTime);
        co_await tweenCompleted();
    }
}

// Puts the mock board back as it was laid out, and begins the slide.
void Help::setPositionsAndScales() {
    // An object may be gone by now, hence the test before it is destroyed.
    for (const Ref<Object>& leftover : std::exchange(passing_, {}))
        if (leftover) leftover->destroy();
    for (const auto* group : {&pieces, &tempPieces}) {
        for (const MockPiece& piece : *group) {
            piece.object->localPosition = onMockBoard(piece.home);
            piece.object->setActive(true);
        }
    }
    tween::moveLocalTo(*pieces[randVal].object, axes(onMockBoard(target_)), slideTime).linear();
}

// Acts out what follows the slide.
Routine Help::tweenCompleted() {
    const Script& script = scriptOf(HelpType);
    if (!tempPieces.empty())
        co_await destroyEffectFivePower(script.kinds.front());
    else if (script.shape == Shape::Pair)
        destroyEffectPowerMerge();
    else
        destroyEffect();
    for (const MockPiece& piece : pieces) piece.object->setActive(false);
    co_await seconds(effectTime);
}

void Help::destroyEffect() {
    const Script& script = scriptOf(HelpType);
    for (int i = 0; i < std::ssize(pieces); ++i)
        addEffect(effectOf(script.kinds[i]), placeOf(i == randVal ? target_ : pieces[i].home));
    // The new special goes into passing_ and not into pieces, so it stays visible when
    // tweenCompleted hides those, until the next cycle begins.
    if (script.makes != plain) passing_.emplace_back(addPiece(script.makes, target_));
}

void Help::destroyEffectPowerMerge() {
    const std::vector<int>& kinds = scriptOf(HelpType).kinds;
    const Vec2 centre = placeOf(target_);
    if (kinds.back() != bomb) {
        for (const int kind : kinds) addEffect(effectOf(kind), centre);
        return;
    }
    // A stripe with a bomb clears three lines: three rows one pitch apart in y for a horizontal
    // one, three columns one pitch apart in x for a vertical one.
    const Vec2 across = kinds.front() == horizontal ? Vec2{0, HelpManager::Distance} : Vec2{HelpManager::Distance, 0};
    for (const float side : {-1.f, 0.f, 1.f}) addEffect(effectOf(kinds.front()), centre + across * side);
}

Routine Help::destroyEffectFivePower(int partner) {
    constexpr float flightTime = 0.5f;
    for (const MockPiece& extra : tempPieces) {
        Object& flight = addEffect(SpecialFive::mee->FivepowerAnim, placeOf(target_));
        Tween arrival = tween::moveLocalTo(flight, axes(placeOf(extra.home)), flightTime).linear();
        // The reference stays valid because tempPieces is not changed once InstantiateHelp has
        // filled it.
        if (partner != plain) arrival.then(*this, [this, partner, &extra] { convertToSpecial(partner, extra); });
        co_await seconds(0.35f);
    }
    // The last flight leaves 0.35 s before this wait and takes 0.5 s, so it has landed well before
    // the clearing below.
    co_await seconds(1);

    // This removes the flights and also the specials that convertToSpecial made, so that the
    // effects replace them.
    for (const Ref<Object>& flight : std::exchange(passing_, {}))
        if (flight) flight->destroy();
    addEffect(effectOf(partner), placeOf(target_));
    for (const MockPiece& extra : tempPieces) {
        extra.object->setActive(false);
        addEffect(effectOf(partner), placeOf(extra.home));
    }
}

void Help::convertToSpecial(int powerNo, const MockPiece& extra) {
    passing_.emplace_back(addPiece(powerNo, extra.home));
    extra.object->setActive(false);
}

}  // namespace tarnwick
