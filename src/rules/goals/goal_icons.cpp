/*
 * Builds the list of a level's goals and puts their icons and labels into the scene. objectGoals
 * reads the referee's switches and the level's counts and leaves out goals with nothing to
 * collect. The goal panel and the target popup both walk this list and pass its entries to the
 * helpers below, so the order of the additions is also the order on screen.
 */
#include "rules/goals/goal_icons.h"

#include <algorithm>

#include "platform/render/label.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/piece_definition.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {

std::vector<Goal> objectGoals(const WinningConditions& referee) {
    const GameManager& gm = *referee.gm;
    const LevelVO& level = KovoLevelParserXML::currentLevelVo;
    std::vector<Goal> goals;
    const auto addPiece = [&](GoalKind kind, int piece, int skin, int count) {
        if (count > 0) goals.push_back({kind, gm.pieceTypes[piece]->getSkin(skin), count});
    };
    const auto addPanel = [&](GoalKind kind, int panel, int count) {
        // The last wisp of frost, or a single chain, can hardly be made out without a fruit under it.
        const auto& skins = gm.panelTypes[panel]->skin;
        const bool faint = kind == GoalKind::Lock || kind == GoalKind::Frozen;
        if (count > 0) goals.push_back({kind, faint ? skins.back() : skins.front(), count});
    };

    // Bounded by the labels as well as the active colours, because goal.colour later indexes desc.
    // numToGet has to cover the same range.
    const int colours = referee.isGetTypesGame ? std::min<int>(gm.NumOfActiveType, std::ssize(referee.desc)) : 0;
    for (int colour = 0; colour < colours; ++colour) {
        if (referee.numToGet[colour] <= 0) continue;
        // On a merge level the merge object's slot shows its first stage, while the goal keeps the
        // slot's own number for counting.
        const int skin =
            referee.ismergeGame && colour == colourSlot::mergeObject ? colourSlot::mergeFirstStage : colour;
        goals.push_back(
            {GoalKind::Colour, gm.pieceTypes[pieceKind::plain]->getSkin(skin), referee.numToGet[colour], colour});
    }
    // Panels need no switch of their own: a count above zero is enough to list them.
    addPanel(GoalKind::Rock, panelKind::rock, level.rockCount);
    addPanel(GoalKind::Lock, panelKind::locked, level.lockCount);
    addPanel(GoalKind::Frozen, panelKind::frost, level.FrozenCount);
    addPanel(GoalKind::Key, panelKind::breakableIce, level.BearCount);
    addPanel(GoalKind::Shaded, panelKind::shaded, level.ShaddedpanelCount);
    if (referee.isTreasureGame) addPiece(GoalKind::Treasure, pieceKind::treasure, 0, referee.numOfTreasures);
    if (referee.ismergeGame)
        addPiece(GoalKind::Merge, pieceKind::plain, colourSlot::mergeCollected, referee.numOfmerges);
    if (referee.isCharGame)
        addPiece(GoalKind::Character, pieceKind::climber, WinningConditions::charToCome, referee.numOfChar);
    return goals;
}

bool showsCount(const Goal& goal) {
    return goal.kind != GoalKind::Colour || !KovoLevelParserXML::isanimalRescueGame;
}

// Without a renderer there is nothing to measure, and the scale is left alone.
void fitIcon(Object& icon, float size) {
    const auto* look = icon.getInChildren<Renderer>();
    if (!look) return;
    // The scale has to be one while measuring, or the old scale would distort the result.
    icon.localScale = Vec3{1};
    const Bounds box = look->bounds();
    const Vec3 extent = icon.toLocal({box.max(), 0}) - icon.toLocal({box.min(), 0});
    // Both corners were brought into the icon's own units, which takes the parents' scale out of
    // the extent. A look of 2 by 4 with size 3 gets 3 / 4 = 0.75 and ends up 1.5 by 3. The tiny
    // third value keeps a look without extent from dividing by zero.
    icon.localScale = Vec3{size / std::max({extent.x, extent.y, 1e-7f})};
}

Object& addIcon(const Goal& goal, Object& parent, Vec3 local, float size) {
    Object& icon = instantiate(goal.icon, {}, &parent);
    icon.localPosition = local;
    icon.tag.clear();  // It is not to be taken for a piece or a panel of the board.
    fitIcon(icon, size);
    return icon;
}

// A template given here must bring a Label with it, as the text is written straight into the one
// found.
Label* addText(const Template& look, Object& parent, Vec3 local, std::string text) {
    if (!look) return nullptr;
    Object& holder = instantiate(look, {}, &parent);
    holder.localPosition = local;
    auto* label = holder.getInChildren<Label>();
    label->text = std::move(text);
    return label;
}

}  // namespace tarnwick
