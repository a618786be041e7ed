/*
 * Brings a driven game to the level map and from there into a level, by setting the game's own
 * statics and loading scenes instead of tapping buttons. The functions build on each other:
 * startLevel() calls chooseLevel(), which calls goToMap(), so they can be called from whatever
 * scene is up.
 */
#include "driver/start_level.h"

#include "rules/engine/level/level_parser.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"

namespace tarnwick {

void goToMap(Driver& driver) {
    driver.launch();
    // A change still under way has to end first, or the test below might act on the scene being
    // left.
    driver.until([] { return !sceneChangeUnderWay(); }, "the change of scene to end");
    // The scenes before these lead to the map by themselves.
    if (loadedSceneName() == "InGame" || loadedSceneName() == "Menu") loadScene("LevelSelection");
    driver.untilScene("LevelSelection");
    driver.step();
}

void turnOffHelp(Driver& driver) {
    goToMap(driver);
    KovoLevelParserXML::Dummies_ShowHelp = false;
}

void chooseLevel(Driver& driver, int number) {
    goToMap(driver);
    LoadThisLevel::lvlnum = KovoLevelParserXML::currentLevel = number;
    LController::ChallengeMode = number > LoadThisLevel::challengeOffset;
    TargetBoard::obj->ShowElements(number);
    // PregameValues, read after ShowElements(), tells whether the level could be opened.
    if (!TargetBoard::PregameValues) throw DriverError("level " + std::to_string(number) + " cannot be opened");
}

void startLevel(Driver& driver, int number) {
    chooseLevel(driver, number);
    loadScene("InGame");
    driver.untilScene("InGame");
    driver.step();
}

}  // namespace tarnwick
