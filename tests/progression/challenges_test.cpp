/*
 * Plays the daily challenges through taps and drags, from opening their panel on the map to the
 * payout of a finished one. Stored progress is given to MapGame before the map opens, and each
 * test then enters by the DailyChallenge button. Challenges share the start popup and the level
 * parser with ordinary levels, so the checks cover both the number shown and the number loaded.
 */
#include "bot/bot.h"
#include "map_game.h"
#include "rules/engine/level/level_parser.h"
#include "shell/map/challenge_track.h"

namespace tarnwick {
namespace {

constexpr const char* challengeKey = StoreManager::levelsUnlockedDaillyChallenge;

TEST(ChallengeTrack, OpensOnTheNewestChallengeAndRefusesLockedOnes) {
    MapGame game({{challengeKey, 13}});
    game.openMap();
    game.click("DailyChallenge");
    // With 13 stored, challenge 14 is the first locked one, so a tap on it must bring up no play
    // button.
    game.click("DCLevel14");
    game.wait(2);
    EXPECT_FALSE(game.canTap("TR_Play"));
    // The reward shown steps from 50 to 100 between challenges 10 and 11.
    EXPECT_EQ(findObject("DCLevel10")->find("Coins")->get<Label>()->text, "50");
    EXPECT_EQ(findObject("DCLevel11")->find("Coins")->get<Label>()->text, "100");

    game.click("DCLevel13");
    game.untilButton("TR_Play");
    // Challenge 13 is loaded as level 1012, 999 above the number that the popup shows.
    EXPECT_EQ(KovoLevelParserXML::currentLevel, 1012);
    EXPECT_EQ(TargetBoard::obj->levelno_text->text, "Level 13");
    game.click("TR_Close");
    EXPECT_FALSE(LController::ChallengeMode);
}

TEST(ChallengeTrack, ADragThatBeginsOnAChallengeScrollsWithoutChoosingIt) {
    MapGame game({{challengeKey, 13}});
    game.openMap();
    game.click("DailyChallenge");
    game.wait(1);
    const Vec2 from = game.reach(*findObject("DCLevel13")).value();
    game.drag(from, from + Vec2{0, 120});
    game.wait(3);
    EXPECT_FALSE(game.canTap("TR_Play"));
    // The close button still answers, so the drag neither closed the panel nor laid a popup over
    // it.
    EXPECT_TRUE(game.canTap("ChallengeClose"));
}

TEST(ChallengeTrack, AChallengeIsPlayedFromTheMapToItsPayout) {
    MapGame game({{coinsKey, 7}});
    game.openMap();
    game.click("DailyChallenge");
    game.click("DCLevel1");
    game.untilButton("TR_Play");
    KovoLevelParserXML::currentLevelVo.moves = 150;  // The bot's luck is not what is tested.
    game.click("TR_Play");
    game.untilScene("InGame");
    Bot bot(game);
    bot.play();
    bot.watchEnd();

    for (int tap = 0; tap < 3; ++tap) game.click("GoldBoxCLose");
    EXPECT_TRUE(game.showsText("You earned 50 coins"));
    game.click("LC_Next");
    game.untilButton("ChallengeClose");
    // The 7 coins held at the start and the reward of 50 make 57. Ordinary progress stays at level
    // 1, because a challenge does not count towards it.
    EXPECT_EQ(StoreManager::SHOWCOINS(), 57);
    EXPECT_EQ(StoreManager::unlockedLevel(), 1);

    game.click("DCLevel2");
    game.untilButton("TR_Play");
    EXPECT_EQ(TargetBoard::obj->levelno_text->text, "Level 2");
}

TEST(ChallengeTrack, ScrollsToItsLastChallengeAndHidesSpareButtons) {
    MapGame game;
    game.openMap();
    // Lowered before the panel opens. Ten swipes then bring button 12 into reach and carry button
    // 1 out of it, and button 13 is not found at all rather than just locked.
    ChallengeModeCam::DailyChallengeTotlevels = 12;
    game.click("DailyChallenge");
    game.wait(1);
    for (int swipe = 0; swipe < 10; ++swipe) game.drag({75, 740}, {75, 300});
    game.wait(2);
    EXPECT_TRUE(game.canTap("DCLevel12"));
    EXPECT_FALSE(game.canTap("DCLevel1"));
    EXPECT_EQ(findObject("DCLevel13"), nullptr);
}

}  // namespace
}  // namespace tarnwick
