/*
 * Checks what the board shows besides its pieces: effects, combo praise and the score at a cell.
 * The tests start from a quiet board, let time pass, and look at live Lifespan components, sprites
 * or label sizes to tell what appeared and whether it went away.
 */
#include <gmock/gmock.h>

#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/game_manager/game_manager.h"
#include "support/level.h"

namespace tarnwick {
namespace {

// The top row holds a move, its last red one step to the left, so the board has no need of a
// reshuffle.
const std::vector<std::string> quietBoard{"r r g r", ". . . .", ". . . I"};

std::vector<Vec2> effectsShown() {
    std::vector<Vec2> places;
    for (const Lifespan* effect : findComponents<Lifespan>()) places.emplace_back(effect->object().position());
    return places;
}

TEST(BoardEffects, EveryEffectShowsAndGoesAwayAndPooledOnesAreReused) {
    Level level({}, quietBoard);
    const auto playAll = [&] {
        // Relies on FINDKEY being the last of the values; a type added after it would go untested.
        for (int type = 0; type <= static_cast<int>(animType::FINDKEY); ++type) {
            level.gm().animScript->doAnim(static_cast<animType>(type), 1, 1, 2);
            level.step();
            EXPECT_TRUE(!effectsShown().empty() || findObject("FoundKey")) << type;
            level.wait(3.1f);
            EXPECT_TRUE(effectsShown().empty() && !findObject("FoundKey")) << type;
        }
    };
    playAll();
    // Counted after a first round has filled the pools. A second round must add nothing, and with
    // pooling off the new objects must all be gone again.
    const int objects = level.liveObjects();
    playAll();
    EXPECT_EQ(level.liveObjects(), objects);
    level.gm().usingPools = false;
    playAll();
    EXPECT_EQ(level.liveObjects(), objects);
}

TEST(BoardEffects, BeamsLieOnTheirLinesAndStayOnTheBoard) {
    Level level({}, quietBoard);
    const auto shownBy = [&](animType type, int x, int y, int colour = -1) {
        // Lets the effects of the call before run out, so that only the new ones are counted.
        level.wait(1);
        level.gm().animScript->doAnim(type, x, y, colour);
        return effectsShown();
    };
    const Vec3 cell = level.cell({3, 2}).position;
    const std::vector<Vec2> cross = shownBy(animType::ARROWVH, 3, 2);
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_NEAR(cross[0].x, cell.x, 1e-4);
    EXPECT_NEAR(cross[1].y, cell.y, 1e-4);
    EXPECT_EQ(shownBy(animType::ARROWTX, 0, 0).size(), 4u);
    EXPECT_TRUE(shownBy(animType::GLOBALDESTROY, 0, 0, colourSlot::count).empty());
}

TEST(BoardEffects, PraiseFollowsTheComboAndTheColourBall) {
    // The pattern must match the whole sprite name, and an empty one means no praise. A combo of 8
    // gets _4 or _5, but _3 after a colour ball.
    const struct {
        int combo;
        bool colourBall;
        const char* praise;
    } cases[]{
        {3, false, ""}, {4, false, ".*_1"}, {5, true, ".*_2"}, {6, false, ""}, {8, true, ".*_3"}, {8, false, ".*_[45]"},
    };
    Level level({}, quietBoard);
    ComboPopUp& popup = *level.gm().comboScript;
    for (const auto& [combo, colourBall, praise] : cases) {
        ComboPopUp::IsColorBombUsed = colourBall;
        popup.displayCombo(combo);
        level.wait(0.5f);
        const std::string shown = popup.comboObj ? popup.comboObj->get<SpriteRenderer>()->sprite.name() : "";
        EXPECT_THAT(shown, testing::MatchesRegex(*praise ? praise : "^$")) << combo;
        EXPECT_EQ(popup.object().children().size(), *praise ? 1u : 0u);
        // One combo must use up the flag, or it would carry over to the next.
        EXPECT_FALSE(ComboPopUp::IsColorBombUsed);
    }
    level.wait(2.6f);
    EXPECT_FALSE(popup.comboObj);
}

TEST(BoardEffects, ACellsScoreShowsBriefly) {
    Level level({}, quietBoard);
    HUDPopUp& hud = *level.cell({0, 0}).scoreHUD;
    hud.display(12345);
    EXPECT_EQ(hud.myLabel->text, "+12345");
    EXPECT_NEAR(hud.myLabel->bounds().size.x, level.gm().size, 0.4);
    level.wait(0.5f);
    EXPECT_EQ(hud.myLabel->bounds().size.x, 0);
}

}  // namespace
}  // namespace tarnwick
