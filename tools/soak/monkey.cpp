/*
 * Plays the game at random from one seed and audits the stored savings after each step. launch()
 * makes a driver, perhaps over an invented past, takes the first savings and then hooks audit() to
 * the driver. bout() calls fidget() many times, each drawing one habit by weight, and ends by
 * proving that the map still works. The choices come from one generator, so adding, removing or
 * reordering a roll changes everything that a seed does afterwards.
 */
#include "soak/monkey.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

#include "bot/forecast.h"
#include "driver/board_control.h"
#include "platform/host/app.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "scenes/scenes.h"
#include "soak/way_back.h"

namespace tarnwick {
namespace {

constexpr std::size_t trailLength = 60;
// Most are shorter than a button takes to act, or than a popup takes to arrive.
constexpr float pauses[]{0, 0, 0.05f, 0.1f, 0.2f, 0.35f, 0.35f, 0.6f, 1, 1, 1.5f, 3};
constexpr UtcTime clockJumps[]{60, 1799, 1800, 7200, 86'401, 40'000'000, -60, -3600, -86'400, -40'000'000};
// Fresh, about to earn each power, among the later kinds of level, and at and beyond the last one.
constexpr int startingLevels[]{1, 1, 5, 6, 7, 9, 11, 14, 22, 31, 39, 50, 58, 80, 105, 106};
constexpr int startingCoins[]{0, 130, 5000, 100'000};
constexpr const char* hostCalls[]{
    "showNewExit",  "SetSkipLevel",      "moreGames",          "setMoreGames",
    "installstore", "onMenuPageAdEvent", "userSignedOutEvent", "authenticationSucceededEvent"};

// The built-in levels with few moves and little time, so that the offers and what follows them come up often.
void cacheShortLevels(int moves) {
    pugi::xml_document file;
    file.load_string(app::readAsset("levels/zeviraruv.xml").c_str());
    int place = 0;
    for (const pugi::xml_node level : file.document_element()) {
        // The count moves on only for levels that are not timed already, and every fourth of those
        // becomes timed. With 3 moves, a timed level gets 30 and the others 3.
        const bool timed = level.attribute("timebase").as_int() > 0 || ++place % 4 == 0;
        level.attribute(timed ? "timebase" : "moves") = timed ? 10 * moves : moves;
    }
    file.save_file(StoreManager::APP_PERSISTENT_PATH().c_str());
}

}  // namespace

Monkey::Monkey(unsigned seed, std::string dataFolder, Coverage& coverage)
    : dice_(seed), settings_{.dataDir = std::move(dataFolder)}, coverage_(coverage) {
    settings_.width = 270;
    // Rolled once for each player, so later launches keep the same screen.
    settings_.height = roll(3) == 0 ? 600 : 480;
}

void Monkey::launch() {
    // The time has to be read before the old driver goes. It carries the clock changes of
    // changeClock() over into the next launch.
    if (driver_) now_ = wallClock();
    // Without this, the assignment below would build the new driver while the old one was still
    // alive on the same data folder.
    driver_.reset();
    settings_.network = roll(2) == 0 ? NetworkMode::On : NetworkMode::Off;
    driver_ = std::make_unique<Driver>(DriverOptions{
        .settings = settings_, .seed = static_cast<unsigned>(dice_()), .now = now_, .scenes = gameScenes()});
    note("launch");
    // Must come before the first step and before the savings are read, so that the invented past
    // is the starting point and not a change to be audited.
    if (!prefs().hasKey(StoreManager::prev_saved_key)) inventPast();
    driver_->step();
    savings_ = Savings::of(prefs());
    savings_.check();
    if (onSaved) onSaved(savings_, level_);
    // Hooked up last: what the first step does to the savings is only checked by itself, as there
    // is nothing yet to compare it with.
    driver_->afterStep = [this] { audit(); };
}

void Monkey::inventPast() {
    if (roll(2) == 0) cacheShortLevels(2 + roll(3));
    const int level = startingLevels[roll(std::size(startingLevels))];
    // A player on level 1 keeps an empty store, though perhaps with the short levels.
    if (level == 1) return;
    // One digit from 1 to 3 for each level below the unlocked one, as Savings::check() demands.
    // Level 5 gets four digits.
    std::string stars;
    while (std::ssize(stars) < level - 1) stars += static_cast<char>('1' + roll(3));
    StoreManager::initKEYS();
    prefs().setInt(StoreManager::levelsUnlockedStr, level);
    prefs().setString(StoreManager::levelstarsStr, stars);
    prefs().setInt(StoreManager::levelsUnlockedDaillyChallenge, 1 + roll(21));
    prefs().setInt(StoreManager::KEY_COINS, startingCoins[roll(std::size(startingCoins))]);
    // From none to the full number. A player without lives makes proveMapUsable() wait for one.
    prefs().setInt(CountTimer::livesKey, roll(CountTimer::MAX_NO_OF_LIVES + 1));
}

void Monkey::audit() {
    // Counted before the early return, since steps that change nothing take game time too.
    coverage_.gameSeconds += 1.0 / stepsPerSecond;
    const Savings now = Savings::of(prefs());
    if (now == savings_ && level_ == KovoLevelParserXML::currentLevel) return;
    // level_ is still the level from before this step, so a payment made as the level changes is
    // judged by the level it was made on.
    now.checkFollows(savings_, level_);
    savings_ = now;
    level_ = KovoLevelParserXML::currentLevel;
    if (onSaved) onSaved(savings_, level_);
}

void Monkey::bout() {
    // The first bout has to launch; later ones do so one time in eight, which tests that the
    // savings survive it.
    if (!driver_ || roll(8) == 0) launch();
    // Between 20 and 149 fidgets.
    for (int left = 20 + roll(130); left > 0; --left) {
        fidget();
        if (driver_->hasQuit()) launch();
    }
    note("return to the map");
    // The last deed may take a moment to make the game quit, so it gets a second before the
    // question is asked again.
    driver_->wait(1);
    if (driver_->hasQuit()) launch();
    returnToMap(*driver_);
    note("try the map");
    proveMapUsable(*driver_);
    // The proof ends inside a level. Two times in three the next bout starts from there.
    if (roll(3) == 0) returnToMap(*driver_);
    ++coverage_.bouts;
}

void Monkey::fidget() {
    static constexpr struct {
        void (Monkey::*deed)();
        int weight;
        int weightAtBoard;
    } habits[]{
        {&Monkey::tapButton, 54, 15},   {&Monkey::tapButtonTwice, 12, 4}, {&Monkey::tapButtonThenBack, 3, 2},
        {&Monkey::tapAnywhere, 10, 12}, {&Monkey::dragAnywhere, 8, 5},    {&Monkey::pressBack, 3, 2},
        {&Monkey::changeClock, 2, 1},   {&Monkey::swapWell, 4, 34},       {&Monkey::swapBlindly, 3, 12},
        {&Monkey::playOn, 0, 12},       {&Monkey::callFromHost, 1, 1},
    };  // Each column adds up to 100.
    // Asked once, so that the whole draw uses one column of weights.
    const bool atBoard = boardAcceptsSwap();
    int choice = roll(100);
    for (const auto& [deed, weight, weightAtBoard] : habits) {
        // The roll is used up weight by weight, and the habit that takes it below zero is done.
        // Away from the board a roll of 60 leaves 6 after tapButton and -6 after tapButtonTwice,
        // which is picked. Rolls stop at 99 and each column adds up to 100, so one habit is always
        // found, and a weight of 0 is never picked.
        choice -= atBoard ? weightAtBoard : weight;
        if (choice >= 0) continue;
        (this->*deed)();
        break;
    }
    driver_->wait(pauses[roll(std::size(pauses))]);
    coverage_.look(*driver_);
    // The roll comes first, so that it is used up whether or not draws is set, and a seed plays
    // the same either way.
    if (roll(40) == 0 && draws) {
        driver_->draw();
        ++coverage_.frames;
    }
}

// Half the time it takes the less worn of two, which leads it into the corners of the game.
Object* Monkey::chooseButton() {
    const std::vector<Object*> buttons = buttonsOnScreen(*driver_);
    if (buttons.empty()) return nullptr;
    const auto any = [&] { return buttons[roll(static_cast<int>(buttons.size()))]; };
    Object* button = any();
    // Both picks may be the same button. Wear is kept by name: a name not seen before counts as 0
    // and so wins over a worn one.
    if (Object* other = any(); roll(2) == 0 && wear_[other->name] < wear_[button->name]) button = other;
    // Given up three times in four, without adding to its wear; returnToMap() never taps it.
    if (button->name == "ExtiYes" && roll(4) != 0) return nullptr;
    ++wear_[button->name];
    coverage_.noteTap(*button);
    note(button->name);
    return button;
}

void Monkey::tapButton() {
    if (const Object* button = chooseButton()) driver_->tap(*button);
}

void Monkey::tapButtonTwice() {
    const Object* button = chooseButton();
    if (!button) return;
    // Worked out before the first touch, which may remove the button. The second touch lands on
    // the same spot, whatever is there by then.
    const Vec2 point = *driver_->reach(*button);
    driver_->touch(point);
    driver_->wait(static_cast<float>(roll(25)) / stepsPerSecond);
    note("again");
    driver_->touch(point);
}

void Monkey::tapButtonThenBack() {
    tapButton();
    driver_->wait(static_cast<float>(roll(25)) / stepsPerSecond);
    pressBack();
}

Vec2 Monkey::anywhere() {
    // Declared one after the other, so that x is always rolled before y. As two arguments of a
    // function the order would be up to the compiler, and a seed could play differently.
    const int x = roll(static_cast<int>(screenSize().x)), y = roll(static_cast<int>(screenSize().y));
    return {static_cast<float>(x), static_cast<float>(y)};
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    note(fmt::format("touch {} {}", point.x, point.y));
    driver_->touch(point);
}

void Monkey::dragAnywhere() {
    const Vec2 from = anywhere(), to = anywhere();
    note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    driver_->drag(from, to, 1 + roll(30));
}

void Monkey::pressBack() {
    note("back");
    driver_->key(Key::Back);
}

void Monkey::callFromHost() {
    const char* method = hostCalls[roll(std::size(hostCalls))];
    note(method);
    driver_->callFromHost(method, "monkey");
}

void Monkey::changeClock() {
    const UtcTime jump = clockJumps[roll(std::size(clockJumps))];
    note(fmt::format("clock {}", jump));
    driver_->moveClock(jump);
}

// Whether or not the board is ready for it.
void Monkey::swapWell() {
    // There is no board to look at without a GameManager.
    if (!GameManager::mee) return;
    const std::vector<bot::Swap> swaps = bot::rankSwaps(bot::lookAtBoard());
    if (swaps.empty()) return;
    // Three times in four the first of the ranking, otherwise any of them, the first included.
    const auto [from, to] = swaps[roll(4) == 0 ? roll(static_cast<int>(swaps.size())) : 0];
    note(fmt::format("swap {} {} {} {}", from.x, from.y, to.x, to.y));
    swapCells(*driver_, from, to);
    ++coverage_.moves;
}

void Monkey::swapBlindly() {
    if (!GameManager::mee) return;
    const Vec2 from = anywhere();
    // Each axis gets -55, 0 or 55, so the drag goes in one of eight directions or, one time in
    // nine, nowhere.
    const Vec2 to = from + Vec2{static_cast<float>(roll(3) - 1), static_cast<float>(roll(3) - 1)} * 55.f;
    note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    driver_->drag(from, to);
}

// Without a stretch of sense now and then, few levels would ever be won or run out.
void Monkey::playOn() {
    for (int left = roll(30); left > 0; --left) {
        // Waits at most 24 quarters of a second, or 6 seconds, for the board. After that the whole
        // stretch is given up, as the level may be over or covered by a popup.
        for (int looks = 0; !boardAcceptsSwap(); driver_->wait(0.25f))
            if (++looks > 24) return;
        swapWell();
        driver_->wait(0.25f);
    }
}

void Monkey::note(const std::string& deed) {
    trail_.push_back(fmt::format("{:.2f} {}", gameTime(), deed));
    if (trail_.size() > trailLength) trail_.pop_front();
}

std::string Monkey::trail() const {
    return fmt::format("{} (level {})", fmt::join(trail_, ", "), level_);
}

}  // namespace tarnwick
