/*
 * Brings a level from its settings to a running board. onCreate publishes the shared pointers,
 * places the boosters, reads the level values, builds the grid and lets the layout put its panels
 * and pieces on it. onStart then launches the two loops that drive gravity and matching; both walk
 * the board, so onCreate must have run before.
 */
#include <algorithm>

#include "platform/random.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/board/board_layout.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/board/starting_lines.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/display/visual_manager.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_goals.h"
#include "rules/engine/piece_tracker.h"
#include "rules/engine/play_events.h"
#include "rules/engine/sound/audio_player.h"

namespace tarnwick {
namespace {

template <class Kind>
std::vector<Kind*> kindsOn(const Object& manager) {
    // The kinds keep the order of the components, and that order gives the indices used for
    // pieceTypes and panelTypes.
    std::vector<Kind*> kinds;
    for (const auto& component : manager.components())
        if (auto* kind = dynamic_cast<Kind*>(component.get())) kinds.push_back(kind);
    return kinds;
}

}  // namespace

void GameManager::onCreate() {
    mee = this;
    BoardUtils::gm = this;
    BoardUtils::wc = object().get<LevelGoals>();
    BoardUtils::vm = object().get<VisualManager>();
    panelCount = 1;
    // The order matters: the boosters are written into elementsAndGlass, setAllXMLValues copies
    // that into the layout and sets the board's size, and initializeGame builds the grid from that
    // size.
    PreGameBoosters();
    setAllXMLValues();
    BoardRelay::onPreGameStart();
    initializeGame();
    preGameSetup();
}

void GameManager::initializeGame() {
    boxPadding = 1 - paddingPercentage / 100;
    pieceTypes = kindsOn<PieceDefinition>(*pieceManager);
    panelTypes = kindsOn<PanelDefinition>(*panelManager);
    audioScript = object().get<AudioPlayer>();
    animScript = object().get<CustomAnimations>();

    std::vector<Board> cells;
    for (int x = 0; x < boardWidth; ++x)
        for (int y = 0; y < boardHeight; ++y) cells.emplace_back(*this, Cell{x, y}, localPositionOf({x, y}));
    board = {boardWidth, boardHeight, std::move(cells)};
    BombTimer = {boardWidth, boardHeight};
    for (Board& each : board) {
        each.createObject(*pieceTypes[pieceKind::plain], ranType());
        // Neighbours are linked after the cells have moved into board, since pointers taken
        // earlier would refer to the old storage.
        each.initNeighbourReferences();
    }
}

void GameManager::preGameSetup() {
    BoardLayout& layout = *object().get<BoardLayout>();
    layout.setupGamePanels();
    // Repainting comes before setupGamePieces, so it cannot overwrite the pieces which the layout
    // places.
    startingLines::eliminate(*this, [this](Cell origin) { return findPrematches(origin); });
    layout.setupGamePieces();

    for (Ref<Object>& copy : _dummypieces) {
        copy = instantiate(pieceTypes[pieceKind::plain]->getSkin(0), {}, object().parent());
        DeactivateObj(*copy);
    }
}

bool GameManager::findPrematches(Cell origin) {
    if (!board[origin].canBeMatched()) return false;
    Board* repainted = startingLines::cellToRepaint(board[origin], [](const Board&) { return true; });
    // The new colour is random and may make a line again; the result tells the caller that the
    // cell was changed.
    if (repainted) repainted->createObject(*pieceTypes[pieceKind::plain], ranType());
    return repainted != nullptr;
}

std::vector<int> GameManager::pushToAry(std::vector<int> tempary) const {
    constexpr int targetCount = 9;
    const int dealt = std::max(static_cast<int>(tempary.size()), NumOfActiveType);
    tempary.resize(std::max(dealt, targetCount));
    // Swapping with a random later slot shuffles the dealt part. Three targets with five active
    // types give five shuffled slots, two of them zero, followed by four more zeros to make nine.
    for (int i = 0; i < dealt; ++i) std::swap(tempary[i], tempary[randomInt(i, dealt)]);
    return tempary;
}

void GameManager::onStart() {
    start(updater());
    start(boardCheckLooper());
    BoardRelay::onGameStart();
    if (selecetedcandyobj) selecetedcandyobj->setActive(false);
    if (FoxThings) FoxThings->setActive(KovoLevelParserXML::isanimalRescueGame);
    announce(play::LevelShown{});
}

}  // namespace tarnwick
