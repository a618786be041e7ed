/*
 * Plays the real game on one fuzzed input per call, each time with a new driver and data folder
 * held by FreshGame. The input is put in place as a level file, a configuration document or stored
 * preferences, and then the game is taken through scenes, popups and some play. Level files and
 * stored values are parsed before a game is created, so that hopeless inputs end early. An input
 * that the game refuses leads to a plain return, while a DriverError from the driver passes
 * through to the caller.
 */
#include "fuzz/targets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "bot/forecast.h"
#include "driver/board_control.h"
#include "driver/start_level.h"
#include "driver/temp_folder.h"
#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_document.h"
#include "rules/engine/level/level_parser.h"
#include "scenes/scenes.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"
#include "shell/scene_change.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick::fuzz {
namespace {

// The network is off, because an input may hold any address.
struct FreshGame {
    // Declared before the driver, whose settings take its path, and therefore removed after the
    // driver is gone.
    TempFolder folder;
    Driver driver{{.settings = {.dataDir = folder.path(), .network = NetworkMode::Off}, .scenes = gameScenes()}};

    void show(std::string_view scene) {
        loadScene(scene);
        driver.untilScene(std::string(scene));
        driver.step();
    }

    void skipToMap() {
        driver.untilScene("Logo");
        show(sceneName::map);
    }

    // False when the game refuses the level.
    bool start(int level) {
        // Picks the level as chooseLevel() does, but reports a refusal by returning false, because
        // a refused level is an ordinary outcome for an arbitrary input.
        LoadThisLevel::lvlnum = KovoLevelParserXML::currentLevel = level;
        LController::ChallengeMode = level > LoadThisLevel::challengeOffset;
        TargetBoard::obj->ShowElements(level);
        if (!TargetBoard::PregameValues) return false;
        show(sceneName::level);
        return true;
    }

    void tapThoseInReach(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // Names out of reach are skipped, so a list may hold buttons of popups that are not
            // up. The order matters, as one tap can bring the next button within reach.
            if (!driver.canTap(name)) continue;
            driver.tap(name);
            driver.wait(0.8f);
        }
    }

    void play(int duration) {
        // Each pass clears popups, makes the best-ranked swap if the board takes one, and waits a
        // second. Every popup tapped adds 0.8 s, so `duration` is the least time played, not the
        // exact time.
        for (int second = 0; second < duration; ++second) {
            tapThoseInReach({"HelpContinue", "okBtn", "keepmoving", "Time_keepmoving"});
            if (boardAcceptsSwap())
                if (const auto swaps = bot::rankSwaps(bot::lookAtBoard()); !swaps.empty())
                    swapCells(driver, swaps.front().from, swaps.front().to);
            driver.wait(1);
        }
    }
};

int toInt(const std::string& text) {
    // Takes whatever number the text starts with and does not throw: "7x" gives 7 and "abc" gives
    // 0. A value beyond int wraps round, so "4294967297" becomes 1.
    return static_cast<int>(std::strtoll(text.c_str(), nullptr, 10));
}

int firstLevelIn(std::string_view text) {
    const std::size_t tag = text.find("<lv");
    // Reads at most four characters after the tag: "<lv12 " gives 12. Text without the tag, or
    // without a positive number there, gives level 1.
    return tag == std::string_view::npos ? 1 : std::max(toInt(std::string(text.substr(tag + 3, 4))), 1);
}

void store(pugi::xml_node entry) {
    // A missing attribute reads as an empty string in pugixml, and an element of another type
    // matches none of the tests and stores nothing.
    const std::string_view type = entry.name(), key = entry.attribute("key").value();
    const std::string value = entry.attribute("value").value();
    if (type == "int") prefs().setInt(key, toInt(value));
    if (type == "float") prefs().setFloat(key, std::strtof(value.c_str(), nullptr));
    if (type == "text") prefs().setString(key, value);
    if (type == "ints") {
        std::vector<int> numbers;
        std::istringstream items(value);
        // "1_9" becomes 1 and 9, "5__6" becomes 5, 0 and 6, and an empty value becomes an empty
        // array.
        for (std::string item; std::getline(items, item, '_');) numbers.push_back(toInt(item));
        prefs().setIntArray(key, numbers);
    }
}

}  // namespace

void playLevelFile(std::string_view text) {
    const int level = firstLevelIn(text);
    // Most inputs end here, which is far quicker than having the game refuse them.
    try {
        const LevelDocument document(text);
        document.checkEveryLevel();
        LevelVO record;
        document.readAttributes(level, record);
        LevelDocument::requireAGoal(record, document.readBoard(record));
    } catch (const LevelFileError&) {
        return;
    }
    FreshGame game;
    // The file has to be written before skipToMap(), which launches the game.
    replaceFile(StoreManager::APP_PERSISTENT_PATH(), text);
    game.skipToMap();
    if (game.start(level)) game.play(10);
}

void applyConfiguration(std::string_view text) {
    FreshGame game;
    game.driver.untilScene("Logo");
    // Handed over once the first scene is up, and before the title, map and level scenes are
    // loaded, so that these run with the configuration in force.
    gameConfigs::mee->xmlparseNSetData(std::string(text));
    game.show(sceneName::title);
    game.driver.key(Key::Back);
    game.driver.key(Key::Back);
    game.show(sceneName::map);
    game.start(1);
    PopUpNavigator::obj->ShowLevelFail();
    game.driver.wait(1.5f);
}

void launchWithStoredValues(std::string_view text) {
    pugi::xml_document values;
    if (!values.load_buffer(text.data(), text.size())) return;
    FreshGame game;
    // Stored while the driver exists, because prefs() belongs to its game, and before skipToMap()
    // launches that game, so that the launch already meets these values.
    for (const pugi::xml_node entry : values.document_element()) store(entry);
    game.skipToMap();
    game.driver.wait(2);
    game.tapThoseInReach({"RefillLives", "LivesClose", "FreeDownloadClose", "DailyChallenge", "ChallengeClose",
                          "SpinWheelBtn", "Spin_Plus", "SpinBtn"});

    // The root element also steers the run: play="12" win="true" starts level 12 and ends in
    // OkClicked(1). Without the attributes it is level 1 and OkClicked(0).
    const pugi::xml_node root = values.document_element();
    KovoLevelParserXML::Dummies_ShowHelp = false;
    StoreManager::isBooster1_selected = StoreManager::isBooster2_selected = StoreManager::isBooster3_selected = 1;
    if (!game.start(root.attribute("play").as_int(1))) return;
    game.play(6);
    game.tapThoseInReach({"loly_pwr", "Boo_Conf_Yes", "PUR_Close"});
    tapCell(game.driver, {2, 2});
    PopUpNavigator::obj->OkClicked(root.attribute("win").as_bool() ? 1 : 0);
    game.driver.wait(10);
    game.tapThoseInReach({"GoldBoxCLose", "LC_Next", "LF_Close"});
    game.driver.wait(4);
}

}  // namespace tarnwick::fuzz
