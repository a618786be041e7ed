/*
 * Shows the panel of a cell and changes it as it wears. A hit goes to the panel's kind, which
 * lowers the durability and says whether it reacted; then the objects are rebuilt for the new
 * durability, or the panel turns into the basic kind. A rebuild releases the old objects, places
 * the skin in front or behind, adds the default tile if the kind has one, and ends by marking the
 * object with its cell. Objects are released to the pool they are taken from, or destroyed when
 * pooling is off.
 */
#include "rules/engine/board/board_cell.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/reuse/pool.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"
#include "rules/engine/display/visual_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/panel_tracker.h"

namespace tarnwick {
namespace {

Pool& panelPool() {
    return Pool::named(BoardUtils::panelPoolName);
}

// These two help levels show their blockers in front of the tutorial's dimming.
float frontDepth() {
    // A lower z is nearer the viewer, so -3 stands in front of -1.
    const LevelVO& level = KovoLevelParserXML::currentLevelVo;
    return level.showhelp > 0 && (level.levelName == "lv8" || level.levelName == "lv9") ? -3 : -1;
}

}  // namespace

bool BoardPanel::gotHit() {
    if (!pnd->gotHit(*this)) return false;
    showWear();
    return true;
}

bool BoardPanel::splashDamage() {
    if (!pnd->splashDamage(*this)) return false;
    showWear();
    return true;
}

void BoardPanel::showWear() {
    PanelDefinition* basic = master->gm->panelTypes[panelKind::basic];
    // A durability of 0 is still whole; only below 0 does the panel break. The basic panel has
    // nothing to turn into, so it is merely rebuilt.
    if (durability >= 0 || pnd == basic)
        createPanels();
    else
        setType(basic, 0);
}

void BoardPanel::setType(PanelDefinition* newDefinition, int strength) {
    // The old kind is told while pnd still points to it, because the tally in onPanelDestroy
    // compares pnd with the kind table.
    if (pnd) onPanelDestroy();
    pnd = newDefinition;
    durability = strength;
    initPanels();
}

void BoardPanel::setStrength(int strength) {
    // Only the look follows the new strength: the kind's hooks do not run and no board change is
    // reported.
    durability = strength;
    createPanels();
}

void BoardPanel::initPanels() {
    // Removed rather than destroyed, so the piece is neither counted nor animated.
    if (!pnd->hasStartingPiece && master->isFilled()) master->piece()->removePiece();
    createPanels();
    onPanelCreate();
    master->gm->notifyBoardHasChanged();
}

void BoardPanel::createPanels() {
    destroyPanels();
    createFrontPanel();
    createBackPanel();
    attachPanelScript();

    // Cells are first built column by column. Skipping a number after a column of even height makes a chessboard.
    BoardState& gm = *master->gm;
    ++gm.panelCount;
    // With a height of 8, a count that reaches 9 goes straight to 10. If one column was numbered 1
    // to 8, its neighbour starts at 10, and odd lies beside even.
    if (gm.boardHeight % 2 == 0 && gm.panelCount % (gm.boardHeight + 1) == 0) ++gm.panelCount;
}

void BoardPanel::destroyPanels() {
    for (Ref<Object>* shown : {&backPanel, &frontPanel, &defaultPanel}) {
        if (!*shown) continue;
        if (BoardUtils::isPooling())
            panelPool().despawn(**shown);
        else
            (*shown)->destroy();
        *shown = nullptr;
    }
}

void BoardPanel::createFrontPanel() {
    if (!pnd->isInFront) return;
    frontPanel = placeSkin();
    if (frontPanel) frontPanel->localPosition.z += frontDepth();
}

void BoardPanel::createBackPanel() {
    // The default tile is placed even under a kind whose skin is in front, hence before the return
    // below.
    if (pnd->hasDefaultPanel) createDefaultPanel();
    if (pnd->isInFront) return;
    backPanel = placeSkin();
    if (backPanel) backPanel->localPosition.z += master->gm->size * 2 * backPanel->localScale.z;
}

void BoardPanel::createDefaultPanel() {
    const BoardState& gm = *master->gm;
    const VisualManager& looks = *BoardUtils::vm;
    // A cell keeps the shade that it was first given, so that wearing a blocker down does not spoil the chessboard.
    if (!hasEvenTile_) hasEvenTile_ = gm.panelCount % 2 == 0;
    const Template& square = *hasEvenTile_ ? looks.defaultSquareBackPanel : looks.defaultSquareBackPanel2;
    const Template& tile = gm.boardType == BoardType::Hexagon ? looks.defaultHexBackPanel : square;
    if (!tile) return log::warn("The default tile template is missing");
    defaultPanel = place(tile);
    // Twice the offset of a back skin, so that at equal scale the tile lies behind it.
    defaultPanel->localPosition.z += gm.size * 4 * defaultPanel->localScale.z;
}

Object* BoardPanel::placeSkin() {
    if (pnd->hasNoSkin) return nullptr;
    if (pnd->skin.empty()) {
        log::warn("No panel skin available. Have you forgotten to skin the panel script?");
        return nullptr;
    }
    // The durability itself is corrected, not just the index, so later hits count down from 0. A
    // durability above the last skin shows the last one: with 3 skins, 5 shows index 2. Kinds
    // without a skin return earlier and keep their value.
    durability = std::max(durability, 0);
    return &place(pnd->skin[std::min<std::size_t>(durability, pnd->skin.size() - 1)]);
}

Object& BoardPanel::place(const Template& look) {
    Object& engine = master->gm->object();
    Object& shown = BoardUtils::isPooling() ? panelPool().spawn(look, master->position, &engine)
                                            : instantiate(look, master->position, &engine);
    // Sets the plain cell position afresh, since callers add their depth to it. The scaling below
    // must also be done before returning, because createBackPanel and createDefaultPanel multiply
    // by the scale.
    shown.localPosition = master->localPos;
    if (master->gm->boardType == BoardType::Hexagon)
        BoardUtils::autoScaleHexagon(shown);
    else
        BoardUtils::autoScalePanel(shown);
    return shown;
}

void BoardPanel::attachPanelScript() {
    // The tracker goes on the object that stands for the kind: the default tile if it has no skin,
    // otherwise whichever side the skin is on.
    const Ref<Object> touched = pnd->hasNoSkin ? defaultPanel : pnd->isInFront ? frontPanel : backPanel;
    if (!touched) return;
    PanelTracker* tracker = touched->get<PanelTracker>();
    // An object from the pool may still carry a tracker from another cell, so it is reused and its
    // cell rewritten.
    if (!tracker) tracker = &touched->add<PanelTracker>();
    tracker->arrayRef = master->arrayRef;
}

}  // namespace tarnwick
