/*
 * Edits the digit arrays of a level while it is being authored, by stepping, setting, clearing or
 * drawing them at random. Panel changes go through setPanel, which keeps the strength in step with
 * the kind. No cell of the board is touched here: setupGamePanels and setupGamePieces read the
 * arrays later.
 */
#include <algorithm>

#include "platform/random.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/board_layout.h"
#include "rules/engine/board_state.h"

namespace tarnwick {
namespace {

// Steps through `count` choices. Going below the first gives the last.
int cycled(int value, int step, std::size_t count) {
    const int choices = static_cast<int>(count);
    // With 4 choices, 3 stepped by 1 gives 0, while 0 stepped by -1 leaves a remainder of -1 and
    // gives 3. There must be at least one choice to divide by.
    const int next = (value + step) % choices;
    return next < 0 ? choices - 1 : next;
}

}  // namespace

void BoardLayout::togglePanel(int position, int val) {
    setPanel(position, cycled(panelArray.at(position), val, panelScripts.size()));
}

void BoardLayout::setPanel(int position, int val) {
    panelArray.at(position) = val;
    // Comes after the kind is stored, because the default is looked up from it. A special piece at
    // this position is given the same strength digit.
    setDefaultStrength(position);
}

void BoardLayout::setDefaultStrength(int position) {
    pStrength.at(position) = panelScripts.at(panelArray.at(position))->defaultStrength;
}

void BoardLayout::togglePiece(int position, int val) {
    setPiece(position, cycled(pieceArray.at(position), val, pieceScripts.size()));
}

void BoardLayout::setPiece(int position, int val) {
    pieceArray.at(position) = val;
}

void BoardLayout::toggleColor(int position, int val) {
    // One choice more than there are colours, as 0 is a choice too: 5 colours give the digits 0 to
    // 5.
    colorArray.at(position) = cycled(colorArray.at(position), val, gm->NumOfActiveType + 1);
}

void BoardLayout::resetMe() {
    resetPanelOnly();
    resetPieceOnly();
    resetColorOnly();
}

void BoardLayout::resetPanelOnly() {
    for (int position = 0; position < cellCount(); ++position) setPanel(position, panelKind::basic);
}

void BoardLayout::resetPieceOnly() {
    std::ranges::fill(pieceArray, 0);
}

void BoardLayout::resetColorOnly() {
    std::ranges::fill(colorArray, 0);
}

void BoardLayout::clickAll(int val) {
    for (int position = 0; position < cellCount(); ++position) togglePanel(position, val);
}

void BoardLayout::randomize() {
    // Keeps the limits already set; a kind without one gets 0 and so is not drawn. The counts
    // start from zero on each run, and both lists must match panelScripts before generateNumber
    // indexes them.
    randomPanelLimit.resize(panelScripts.size());
    randomPanelCount.assign(panelScripts.size(), 0);
    for (int position = 0; position < cellCount(); ++position) setPanel(position, generateNumber());
}

int BoardLayout::generateNumber() {
    const int kind = randomInt(0, static_cast<int>(panelScripts.size()));
    // Half of the other draws also become basic. With 10 kinds, a given blocker comes up in 1 of
    // 20 draws until its limit is reached.
    if (kind == panelKind::basic || randomInt(0, 2) == 1) return panelKind::basic;
    if (randomPanelCount.at(kind) >= randomPanelLimit.at(kind).randomLimit) return panelKind::basic;
    ++randomPanelCount[kind];
    return kind;
}

}  // namespace tarnwick
