/*
 * Finds the way back to the map and proves that the map and a level still respond, by tapping,
 * dragging and waiting. returnToMap() taps one button at a time and looks again until the map
 * stays bare. proveMapUsable() starts from that state and leaves the game inside a level. Buttons
 * are looked up afresh after each wait, since the game may have removed the earlier ones.
 */
#include "soak/way_back.h"

#include <algorithm>

#include "bot/bot.h"
#include "driver/board_control.h"
#include "platform/render/camera.h"
#include "progress/count_timer.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/level_map.h"
#include "shell/scene_change.h"

namespace tarnwick {
namespace {

constexpr int patience = 120;  // Looks at the screen, a second or so apart.

// Parts of the names of the buttons that lead towards the map, the most direct first.
constexpr std::string_view waysOut[]{"ExitNo", "Quit_Yes", "Close",       "close",         "CLose",
                                     "Cancel", "endgame",  "Boo_Conf_No", "Skip_Level_No", "HelpContinue",
                                     "skip",   "okBtn",    "Menu_Play"};

Object* wayOut(const std::vector<Object*>& buttons) {
    // The parts are the outer loop, so their order decides and not that of the buttons: "Close"
    // wins over "Menu_Play" wherever the two stand.
    for (const std::string_view part : waysOut)
        for (Object* button : buttons)
            if (button->name.find(part) != std::string::npos) return button;
    // Compared as whole names, since "Exit" is also a part of "ExitNo".
    for (const std::string_view name : {"Exit", "Ingame_Exit"})
        if (const auto found = std::ranges::find(buttons, name, &Object::name); found != buttons.end()) return *found;
    return nullptr;
}

bool mapIsBare(Driver& driver) {
    // A button that wayOut() knows means that something is still open, even if the map's own
    // buttons can be tapped.
    return loadedSceneName() == sceneName::map && !sceneChangeUnderWay() && driver.canTap("SpinWheelBtn") &&
           driver.canTap("Setting_Btn") && !wayOut(buttonsOnScreen(driver));
}

// A popup may be on its way in: the walker takes the longest to bring one.
bool mapStaysBare(Driver& driver) {
    // With the look after the loop, five looks over four seconds.
    for (int look = 0; look < 4; ++look, driver.wait(1))
        if (!mapIsBare(driver)) return false;
    return mapIsBare(driver);
}

// Across the sky, where there is no button. Says whether the map followed.
bool dragMap(Driver& driver, float by) {
    const float before = LController::obj->levelCam->localPosition.x;
    const Vec2 middle{screenSize().x / 2, screenSize().y / 5};
    driver.drag(middle - Vec2{by / 2, 0}, middle + Vec2{by / 2, 0}, 20);
    driver.wait(1.5f);
    // Any movement counts. At the end of its travel the map stays where it is, which is how the
    // caller learns to stop.
    return LController::obj->levelCam->localPosition.x != before;
}

Object* openLevelButton(Driver& driver) {
    std::vector<Object*> buttons = buttonsOnScreen(driver);
    std::erase_if(buttons, [](const Object* each) {
        const auto* level = each->get<LoadThisLevel>();
        return !level || level->clevel < 1 || level->isLocked;
    });
    return buttons.empty() ? nullptr : buttons.back();
}

}  // namespace

std::vector<Object*> buttonsOnScreen(Driver& driver) {
    std::vector<Object*> found = driver.tappable();
    std::erase_if(found, [](const Object* each) { return isPartOfCell(*each); });
    return found;
}

void returnToMap(Driver& driver) {
    for (int look = 0; look < patience; ++look, driver.wait(1)) {
        if (mapStaysBare(driver)) return;
        std::vector<Object*> buttons = buttonsOnScreen(driver);
        // Taken out before either choice below, so that the turn through all buttons cannot pick
        // it.
        std::erase_if(buttons, [](const Object* each) { return each->name == "ExtiYes"; });
        // When the plain way does not seem to lead anywhere, a player tries the others.
        Object* button = wayOut(buttons);
        // On looks 9, 19, 29 and so on, look / 10 goes through the buttons in turn: with three of
        // them, look 29 takes the last and look 39 the first again. The map is checked once more
        // because it may have become bare since, and a tap would then only open something.
        if (!buttons.empty() && look % 10 == 9 && !mapIsBare(driver)) button = buttons[look / 10 % buttons.size()];
        if (button) driver.tap(*button);
    }
    std::string names;
    for (const Object* button : buttonsOnScreen(driver)) names += " " + button->name;
    throw DriverError("there is no way back to the map from " + loadedSceneName() + "; the buttons are:" + names);
}

void proveMapUsable(Driver& driver) {
    if (CountTimer::storedLives() == 0) {
        driver.moveClock(CountTimer::TimeToGetLife);
        driver.until([] { return CountTimer::storedLives() > 0; }, "a life", 5);
    }
    // The second drag is made only if the first moved nothing, as the map may already be at one
    // end.
    if (!dragMap(driver, -200) && !dragMap(driver, 200)) throw DriverError("the map cannot be dragged");
    // Ends either with an open level on the screen or with a drag that no longer moves the map.
    while (!openLevelButton(driver))
        if (!dragMap(driver, 200)) throw DriverError("the map has no open level");

    driver.tap(*openLevelButton(driver));
    driver.click("TR_Play");
    driver.untilScene(std::string(sceneName::level));
    driver.step();
    Bot bot(driver);
    bot.play(1);
    // No move is needed if the level is won already.
    if (bot.moves() == 0 && !WinningConditions::obj->isWon()) throw DriverError("the level took no move");
}

}  // namespace tarnwick
