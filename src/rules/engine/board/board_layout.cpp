/*
 * Builds the starting board from the level's digit arrays: panels first, then special pieces and
 * colours, then the repainting of lines that would already match. setupGamePanels has to run
 * before setupGamePieces, because it completes pieceScripts and may replace the strengths through
 * randomize, and both are read when the pieces are set. Borders hang on the default tiles, so they
 * are placed after a short delay. What the level fixed is noted in isManual, which the search for
 * starting lines consults.
 */
#include "rules/engine/board/board_layout.h"

#include "platform/log.h"
#include "platform/random.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/starting_lines.h"
#include "rules/engine/board_state.h"
#include "rules/engine/display/borders.h"
#include "rules/engine/level/level_parser.h"

namespace tarnwick {

int BoardLayout::cellCount() const {
    return gm->boardWidth * gm->boardHeight;
}

Board& BoardLayout::cellAt(int position) const {
    // Positions count rows from the top and the grid counts them from the bottom, so the row is
    // flipped. On a 9 by 9 board position 10 is x 1, y 9 - 1 - 1 = 7.
    return gm->board[{position % gm->boardWidth, gm->boardHeight - 1 - position / gm->boardWidth}];
}

bool BoardLayout::isOpen(int x, int y) const {
    // This test has to come first: with x at -1 the index below would land on the end of another
    // row. Outside the grid counts as closed, which gives the rim its border.
    if (!gm->board.contains({x, y})) return false;
    return panelArray[(gm->boardHeight - 1 - y) * gm->boardWidth + x] != panelKind::empty;
}

void BoardLayout::setupGamePanels() {
    if (randomOnStart) randomize();
    log::debug("--- BoardLayout pieceSripts length::{}", pieceScripts.size());
    for (const int kind : {pieceKind::climber, pieceKind::timerBomb}) pieceScripts[kind] = gm->pieceTypes[kind];
    for (int position = 0; position < cellCount(); ++position) {
        Board& cell = cellAt(position);
        // Strength digits count from 1 and durability from 0, so a digit of 3 gives 2. A digit of
        // 0 gives -1, which placeSkin raises to 0 for a kind that has a skin.
        cell.panel = std::make_unique<BoardPanel>(panelScripts[panelArray[position]], pStrength[position] - 1, &cell);
    }
    // By then the first frame has built the tiles.
    after(0.02f, &BoardLayout::BoxBorder);
}

BorderController* BoardLayout::placeBorder(const Board& cell) {
    constexpr float depth = 26;
    constexpr float overhang = 1.1f;
    const Ref<Object> tile = cell.panel->defaultPanel;
    // A kind without a default tile gets no border, so callers must expect null.
    if (!tile || !borderTemplate) return nullptr;
    Object& border = instantiate(borderTemplate, Vec3{Vec2(tile->position()), depth}, tile->parent());
    border.localScale = tile->localScale * overhang;
    return border.get<BorderController>();
}

void BoardLayout::BoxBorder() {
    for (int position = 0; position < cellCount(); ++position)
        if (panelArray[position] != panelKind::empty)
            if (BorderController* border = placeBorder(cellAt(position))) border->ShowBox();
}

void BoardLayout::RamScript() {
    for (int position = 0; position < cellCount(); ++position) {
        const Board& cell = cellAt(position);
        const auto [x, y] = cell.arrayRef;
        // An edge belongs where an open cell meets a closed one or the rim, and a curve only where
        // two such edges meet. The top left cell of a fully open board gets its top and left edges
        // and one curve.
        const bool top = !isOpen(x, y + 1), right = !isOpen(x + 1, y);
        const bool bottom = !isOpen(x, y - 1), left = !isOpen(x - 1, y);
        if (!isOpen(x, y) || !(top || right || bottom || left)) continue;
        BorderController* border = placeBorder(cell);
        if (!border) continue;
        if (top) border->ShowTop();
        if (right) border->ShowRight();
        if (bottom) border->ShowDown();
        if (left) border->ShowLeft();
        if (top && left) border->showTopLeftCurve();
        if (top && right) border->showTopRightCurve();
        if (bottom && left) border->showBottomLeftCurve();
        if (bottom && right) border->showBottomRightCurve();
    }
}

void BoardLayout::setupGamePieces() {
    log::debug("--------setupGamePieces");
    const bool helpLevel = KovoLevelParserXML::currentLevelVo.showhelp > 0;
    // One shift serves the whole board, so equal digits still share a colour while the colours
    // vary from game to game. With a shift of 4 and 5 active colours, each digit 3 becomes (4 + 3)
    // % 5 = 2.
    const int colourShift = randomInt(0, 9);
    isManual.assign(gm->boardWidth, std::vector<bool>(gm->boardHeight));
    for (int position = 0; position < cellCount(); ++position) {
        Board& cell = cellAt(position);
        const int kind = pieceArray[position];
        if (kind != 0) cell.setSpecialPiece(*pieceScripts[kind], pStrength[position]);

        const int colour = colorArray[position];
        // Judged after the special piece is set, since specials take no colour from the digits. On
        // a help level even 0 is a real colour.
        const bool colourGiven = cell.isFilled() && !cell.pd()->isSpecial && (helpLevel || colour != 0);
        if (colourGiven) cell.piece()->slotNum = helpLevel ? colour : (colourShift + colour) % gm->NumOfActiveType;

        const auto [x, y] = cell.arrayRef;
        isManual[x][y] = kind != 0 || colourGiven;
    }
    postPrestartMatch();
}

void BoardLayout::postPrestartMatch() {
    startingLines::eliminate(*gm, [this](Cell origin) { return findPrematches(origin); });
}

bool BoardLayout::findPrematches(Cell origin) {
    const auto isFree = [this](const Board& cell) { return !isManual[cell.arrayRef.x][cell.arrayRef.y]; };
    Board& first = gm->board[origin];
    // A cell that cannot be matched is passed over only if the level left it free; a fixed one is
    // still examined.
    if (!first.isFilled() || (!first.canBeMatched() && isFree(first))) return false;
    Board* repainted = startingLines::cellToRepaint(first, isFree);
    if (repainted) repainted->createObject(*gm->pieceTypes[pieceKind::plain], gm->ranType());
    return repainted != nullptr;
}

}  // namespace tarnwick
