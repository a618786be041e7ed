/*
 * Plays one long story through the screen: a new player wins a level, buys a continue, loses,
 * visits the title, runs out of lives, quits and starts again. Player adds to Game the few moves
 * that the story repeats, and the free functions are its chapters. The chapters must run in the
 * order given, since each later one starts on the page where the one before it stopped. What the
 * second player remembers comes from the folder that both are given.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "bot/bot.h"
#include "rules/engine/level/level_parser.h"
#include "shell/map/level_map.h"
#include "support/referee.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::Each;
using testing::StartsWith;

// The levels that ship with the game, except that the second has one move for a score that is out of reach.
void makeSecondLevelHopeless() {
    pugi::xml_document file;
    ASSERT_TRUE(file.load_string(app::readAsset("levels/zeviraruv.xml").c_str()));
    const pugi::xml_node level = file.document_element().child("lv2");
    level.attribute("moves") = 1;
    level.attribute("score") = 1000000;
    // The asset stays as it is; the changed copy goes to the persistent path.
    ASSERT_TRUE(file.save_file(StoreManager::APP_PERSISTENT_PATH().c_str()));
}

// Someone who has only the mouse, and knows only what is on the screen.
class Player : public Game {
public:
    explicit Player(const TempFolder& folder) : Game({.dataDir = folder.path()}) {}

    void tapLevel(int number) {
        // Levels are numbered from 1 and the list from 0; at() throws for a number outside it.
        const Object& button = *LController::obj->levels.at(number - 1);
        until([&] { return reach(button).has_value(); }, "the level's button");
        tap(button);
    }

    void startChosenLevel(int number) {
        click("TR_Play");
        untilScene("InGame");
        EXPECT_EQ(KovoLevelParserXML::currentLevel, number);
    }

    void play() { Bot(*this).play(); }

    void playAndGiveUp() {
        play();
        click("endgame");
        untilButton("LF_Replay");
    }

    void replay() {
        click("LF_Replay");
        // No scene is named here because there are two outcomes: the level again, or the map once
        // the lives are gone.
        until([] { return !sceneChangeUnderWay(); }, "the next scene");
    }

    void expectWalkerAt(int number) {
        const auto distanceTo = [](int level) {
            const Vec3 way =
                LController::obj->MovingIcon1->position() - LController::obj->levels[level - 1]->position();
            return std::hypot(way.x, way.y);
        };
        // Compares with a neighbour instead of asking for an exact place: level 1 with 2, any
        // other with the level before it.
        EXPECT_LT(distanceTo(number), distanceTo(number == 1 ? 2 : number - 1));
    }
};

void winFirstLevel(Player& player) {
    player.untilScene("Logo");
    player.openMap();
    player.expectWalkerAt(1);
    player.tapLevel(1);
    player.startChosenLevel(1);
    player.play();
    player.click("LC_Next");
    EXPECT_NE(StoreManager::starsDigit(1), '0');

    player.untilScene("LevelSelection");
    // The start page for level 2 comes up without a tap on the map, and the next chapter begins by
    // pressing its button.
    player.untilButton("TR_Play");
    player.expectWalkerAt(2);
}

void buyAContinueAndLoseAllTheSame(Player& player) {
    const int coins = StoreManager::SHOWCOINS();
    player.startChosenLevel(2);
    player.play();
    player.click("keepmoving");
    EXPECT_EQ(StoreManager::SHOWCOINS(), coins - 25);
    player.playAndGiveUp();
    EXPECT_EQ(storedLives(), 4);
}

void switchSoundOffAndVisitTheTitle(Player& player) {
    player.replay();
    // The pause button waits for the lesson to be over.
    player.click("skip");
    player.click("Ingame_Exit");
    player.click("iSound_On");
    // The result is dropped: this call takes away what was heard so far, so that the last check
    // covers only sounds made after the switch.
    player.sounds();
    player.click("Exit");
    player.click("HomeBT");
    player.untilScene("Menu");
    player.click("Menu_Play");
    player.openMap();
    EXPECT_THAT(player.sounds(), Each(StartsWith("music/")));
}

void runOutOfLives(Player& player) {
    player.tapLevel(2);
    player.startChosenLevel(2);
    // Starts from whatever count is stored. A replay with a life left must be back in the level,
    // and the one after the last life ends on the map.
    for (int lives = storedLives(); lives > 0; --lives) {
        ASSERT_EQ(loadedSceneName(), "InGame");
        player.playAndGiveUp();
        EXPECT_EQ(storedLives(), lives - 1);
        player.replay();
    }
    EXPECT_EQ(loadedSceneName(), "LevelSelection");
    player.untilButton("RefillLives");
}

TEST(WholeRoad, ANewPlayerWinsLosesRunsOutOfLivesQuitsAndIsRemembered) {
    const TempFolder folder;
    int coins = 0;
    char stars = 0;
    {
        // The inner block destroys the first player before the second one opens the same folder.
        Player player(folder);
        makeSecondLevelHopeless();
        winFirstLevel(player);
        buyAContinueAndLoseAllTheSame(player);
        switchSoundOffAndVisitTheTitle(player);
        runOutOfLives(player);
        coins = StoreManager::SHOWCOINS();
        stars = StoreManager::starsDigit(1);
        // The key closes the lives page, and whatever came with it, before it asks.
        for (int presses = 0; presses < 3 && !player.canTap("ExtiYes"); ++presses) {
            player.key(Key::Back);
            player.wait(1.5f);
        }
        player.click("ExtiYes");
        EXPECT_TRUE(player.hasQuit());
    }

    Player player(folder);
    player.untilButton("RefillLives");
    EXPECT_EQ(storedLives(), 0);
    player.click("LivesClose");
    player.click("FreeDownloadClose");
    player.expectWalkerAt(2);
    EXPECT_EQ(StoreManager::starsDigit(1), stars);
    EXPECT_THAT(player.texts(), Contains(std::to_string(coins)));
    player.click("Setting_Btn");
    // The button's presence shows that the sound switched off in the first run was remembered.
    player.untilButton("Sound_Off");
    player.click("Setting_Close");

    // The clock gives back a life, and with it the game.
    player.moveClock(1800);
    player.wait(2);
    player.tapLevel(2);
    player.startChosenLevel(2);
}

}  // namespace
}  // namespace tarnwick
