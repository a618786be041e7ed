/*
 * Exercises the panels under and over the pieces: blockers that wear down, locks, holes, portals,
 * and a booster used on a rock. Boards are written as rows of text from the top down, so y = 0 is
 * the last row. Each test sets up a small layout, acts through a swap, a tap or a direct hit, and
 * then reads panels, pieces and counters. Several rows hold "r r g r", where swapping the last two
 * pieces gives a line at once.
 */
#include <gmock/gmock.h>

#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/booster_strip.h"
#include "support/level.h"

namespace tarnwick {
namespace {

using testing::Contains;

const std::string& artOf(const Ref<Object>& shown) {
    return shown->get<SpriteRenderer>()->sprite.name();
}

TEST(Panels, EveryBlockerWearsDownAndIsCountedOnceHoweverItBreaks) {
    // The counter and the label are pointers to members, so the loop below can check a different
    // pair for each blocker with the same code.
    const struct {
        Cell at;
        const char *lastLook, *sound;
        bool feelsSplashes;
        int LevelVO::*remaining;
        Ref<Label> WinningConditions::*label;
        Lifetime lifetime;
    } blockers[]{
        {{0, 0},
         "frost_1",
         "ice_hit",
         true,
         &LevelVO::FrozenCount,
         &WinningConditions::FrozenCountText,
         Lifetime::FrostBroken},
        {{1, 0},
         "lock_1",
         "lock_hit",
         false,
         &LevelVO::lockCount,
         &WinningConditions::LockCountText,
         Lifetime::LocksBroken},
        {{2, 0},
         "rock_1",
         "rock_hit",
         true,
         &LevelVO::rockCount,
         &WinningConditions::RockCountText,
         Lifetime::RocksBroken},
        {{3, 0},
         "shade_1",
         "shade_hit",
         false,
         &LevelVO::ShaddedpanelCount,
         &WinningConditions::ShadedPanelText,
         Lifetime::ShadesBroken},
        {{4, 0}, "ice_1", "ice_hit", true, &LevelVO::BearCount, &WinningConditions::BearCountText, Lifetime::IceBroken},
    };
    // Each blocker has strength 2 in the bottom row and 1 in the row above, so its counter starts
    // at 3 and goes to 2 and then 1 over the first two hits.
    Level level{"r  r  g  r  .", "F  L  R  S  I", "F2 L2 R2 S2 I2"};
    // A reference, so the counters read through it follow the hits made later.
    const LevelVO& record = KovoLevelParserXML::currentLevelVo;
    for (const auto& blocker : blockers) {
        SCOPED_TRACE(blocker.lastLook);
        level.wait(0.2f);
        BoardPanel& panel = *level.cell(blocker.at).panel;
        // Kept to show that the tile underneath looks the same once the blocker is gone.
        const std::string tile = artOf(panel.defaultPanel);
        EXPECT_TRUE(panel.gotHit());
        EXPECT_EQ(artOf(panel.frontPanel ? panel.frontPanel : panel.backPanel),
                  std::string("panels/") + blocker.lastLook);
        EXPECT_THAT(level.sounds(), Contains(std::string("effects/") + blocker.sound));
        EXPECT_EQ(record.*blocker.remaining, 2);

        EXPECT_TRUE(panel.gotHit());
        EXPECT_EQ(level.panel(blocker.at), panelKind::basic);
        EXPECT_EQ(artOf(panel.defaultPanel), tile);
        // A panel that is already basic refuses the hit, and the counter must stay at 1.
        EXPECT_FALSE(panel.gotHit());
        EXPECT_EQ(record.*blocker.remaining, 1);

        EXPECT_EQ(level.cell({blocker.at.x, 1}).panel->splashDamage(), blocker.feelsSplashes);
        // Two hits broke the lower panel, which counts as one broken blocker, not two. Where
        // splashes are felt the upper panel goes too, so 2 are broken and 0 remain; locks and
        // shades stay at 1 and 1.
        const int broken = blocker.feelsSplashes ? 2 : 1;
        EXPECT_EQ(record.*blocker.remaining, 2 - broken);
        EXPECT_EQ((level.referee().*blocker.label)->text, std::to_string(2 - broken));
        EXPECT_EQ(GSConfig::objCollectList()[static_cast<int>(blocker.lifetime)], broken);
    }
    EXPECT_NE(findObject("FoundKey"), nullptr);
}

TEST(Panels, ALockedPieceCannotBeMovedButCanBeMatched) {
    Level level{".  . . . .", "b  . r . .", "rL r g . ."};
    // The locked red piece has to stay where it is. The next swap brings a red down to (2, 0), and
    // the line of three through the locked cell takes the lock off.
    level.swap({0, 0}, {0, 1});
    EXPECT_EQ(level.colour({0, 0}), 0);
    level.swap({2, 1}, {2, 0});
    EXPECT_EQ(level.panel({0, 0}), panelKind::basic);
    EXPECT_EQ(level.count(Kind::Plain), 15);
}

TEST(Panels, PiecesFallThroughAHoleAndNeverRestInIt) {
    Level level{". y . .", ". _ . .", "r r g r"};
    // Remembered by identity, so a new piece of the same colour in the bottom row would not pass
    // for the one that fell.
    const auto falling = level.cell({1, 2}).piece();
    level.swap({3, 0}, {2, 0});
    EXPECT_EQ(level.cell({1, 0}).piece(), falling);
    EXPECT_FALSE(level.kind({1, 1}));
}

TEST(Panels, APortalFeedsTheFirstExitOfItsOwnStrength) {
    // The entrance has strength 2, and so do the exits at (2, 1) and (3, 1). The swap clears the
    // reds at x = 1, 2 and 3, leaving a gap under every exit; the piece must come out at the left
    // one of strength 2.
    Level level{"y  _ _  _  _", "A2 B B2 B2 _", "_  r r  g  r"};
    const auto traveller = level.cell({0, 2}).piece();
    level.startSwap({4, 0}, {3, 0});
    level.until([&] { return level.cell({2, 0}).piece() == traveller; }, "the piece to come through", 5);
    level.wait(2);
    // Being held by the cell is not enough: the piece must also be drawn in the exit's column.
    EXPECT_NEAR(traveller->thisPiece->position().x, level.cell({2, 0}).position.x, 0.01);
    for (const Cell starved : {Cell{1, 0}, Cell{3, 0}}) EXPECT_FALSE(level.kind(starved));
}

TEST(Panels, APortalThatLeadsNowhereTakesNothing) {
    // The first entrance has its exit in the bottom row, with no cell beneath it. The second, of
    // strength 2, has no exit of that strength at all.
    Level level{". . r r g r", "A A2 . . . .", "_ _ B . . ."};
    EXPECT_FALSE(level.cell({0, 1}).panel->allowsGravity());
    EXPECT_FALSE(level.cell({1, 1}).panel->allowsGravity());
    EXPECT_FALSE(level.kind({0, 1}));
}

TEST(Panels, APortalAboveItsOwnEntranceDoesNotAskItselfForEver) {
    // What enters at the bottom of the first column comes out at its top, so a search for the next
    // piece to fall could go round for ever. The swap lies outside that column and must still
    // finish and count.
    Level level{"B . . . .", ". r r g r", "A . . . ."};
    level.swap({4, 1}, {3, 1});
    EXPECT_EQ(level.gm().moves, 1);
}

TEST(Panels, TheLollipopBreaksARockAndTheNextDragIsNotSwallowed) {
    // Written before launch so that the progress is already stored when the game starts.
    const auto earnLollipop = [] { prefs().setInt(StoreManager::levelsUnlockedStr, 41); };
    Level level({.beforeLaunch = earnLollipop}, {"r r g r .", ". . . . .", ". . . . R"});
    const int stock = ExtraPack::stockOf(Power::Lollipop);
    level.tap(StoreManager::LOLYPOP);
    level.wait(0.5f);
    level.tapCell({4, 0});
    level.wait(0.1f);
    EXPECT_EQ(level.panel({4, 0}), panelKind::basic);
    EXPECT_EQ(StoreManager::getBoosterArray()[0], stock - 1);
    EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None");
    // This swap makes a red line. A total of 1 shows both that the drag was accepted and that the
    // lollipop cost no move.
    level.swap({3, 2}, {2, 2});
    EXPECT_EQ(level.gm().moves, 1);
}

}  // namespace
}  // namespace tarnwick
