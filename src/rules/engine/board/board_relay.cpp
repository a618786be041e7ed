/*
 * Passes the events of a level to the kinds of the pieces and panels in its cells. When the board
 * comes to rest, the combo is praised and recorded before it is reset, then each cell is told, a
 * requested climber is placed, and the rest is announced. Clicks go to the piece's kind first and
 * then to the panel's. The board is reached through BoardUtils::gm, so that must be set before
 * these functions are called.
 */
#include "rules/engine/board/board_relay.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

BoardState& gm() {
    return *BoardUtils::gm;
}

void tellEveryCell(void (PieceDefinition::*toPiece)(Board&), void (PanelDefinition::*toPanel)(BoardPanel&)) {
    for (Board& cell : gm().board) {
        // The piece hears before its panel, and an empty cell still passes the event to its panel.
        // Virtual hooks called through these member pointers still reach the overriding kind.
        if (cell.isFilled()) (cell.pd()->*toPiece)(cell);
        (cell.panel->pnd->*toPanel)(*cell.panel);
    }
}

// Not while the tutorial is up, whose messages and button lie where the praise would.
void praiseCombo() {
    constexpr int shortestPraised = 3;
    const bool praised = gm().currentCombo >= shortestPraised && gm().comboScript && !BoardState::helpIsShowing;
    if (praised) gm().comboScript->displayCombo(gm().currentCombo);
    // Announced for short combos too; the flag tells listeners whether praise was shown.
    announce(play::ComboEnded{.combo = gm().currentCombo, .praised = praised});
}

// Turns a piece of the bottom row into the next climber. When none will do, the request stands.
void placeNewClimber() {
    std::vector<Board*> FilledTile;
    for (int x = 0; x < gm().boardWidth; ++x)
        if (Board& cell = gm().board[{x, 0}]; cell.isFilled() && !cell.piece()->mustBeCollected())
            FilledTile.push_back(&cell);
    if (FilledTile.empty()) return;

    Board& chosen = *randomOf(FilledTile);
    chosen.piece()->specialMe(*gm().pieceTypes[pieceKind::climber]);
    chosen.isActive = true;
    // Cleared only once a piece has been chosen, so after the early return the next rest tries
    // again.
    BoardUtils::wc->callNewCharpiece = false;
}

}  // namespace

void BoardRelay::onGameStart() {
    for (Board& cell : gm().board) cell.init();
}

void BoardRelay::onPlayerMove() {
    tellEveryCell(&PieceDefinition::onPlayerMove, &PanelDefinition::onPlayerMove);
}

void BoardRelay::onComboEnd() {
    AudioPlayer& sounds = *gm().audioScript;
    // Reads the combo and sets it to 0 in one step, so whoever needs the length must read it
    // earlier. Combos of 4 and 5 play the low sound, 6 and 7 the middle one, 8 and above the high
    // one.
    const int combo = std::exchange(gm().currentCombo, 0);
    if (combo >= 8)
        sounds.comboHighFx.play();
    else if (combo >= 6)
        sounds.comboMidFx.play();
    else if (combo >= 4)
        sounds.comboLowFx.play();
}

void BoardRelay::onBoardStabilize() {
    // This and the maximum below must precede onComboEnd, which would leave them a combo of 0.
    praiseCombo();
    gm().maxCombo = std::max(gm().maxCombo, gm().currentCombo);
    onComboEnd();
    tellEveryCell(&PieceDefinition::onBoardStabilize, &PanelDefinition::onBoardStabilize);
    if (BoardUtils::wc->callNewCharpiece) placeNewClimber();
    if (KovoLevelParserXML::isanimalRescueGame) log::debug("dog health : {}", Board::foxNumhealth);
    announce(play::BoardAtRest{});
    // Set last, so during the hooks and the announcement the flag still has its earlier value.
    isStabled = true;
}

void BoardRelay::onPieceClick(Cell cell) {
    if (Board& touched = gm().board[cell]; touched.isFilled()) touched.pd()->onPieceClicked(*touched.piece());
    // The panel gets the click even if the cell has no piece, which lets a lollipop strike a
    // blocker that holds none.
    onPanelClick(cell);
}

void BoardRelay::onPanelClick(Cell cell) {
    BoardPanel& panel = *gm().board[cell].panel;
    panel.pnd->onPanelClicked(panel);
}

}  // namespace tarnwick
