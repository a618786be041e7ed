/*
 * Builds the popups of a level under one "Popups" object and hands the parts that change during
 * play to the PopUpNavigator on it. The navigator is created first, because the builders store
 * their objects in its fields. Depth decides what covers what: a smaller z is nearer the viewer,
 * so the shared tint at -20 lies behind the offers at -21, and the skip board and the coin store
 * lie nearer still. Those pages start inactive, while the pause menu starts folded to nothing.
 */
#include "scenes/level/level_popups.h"

#include "progress/store_manager.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/ui/coin_store.h"
#include "scenes/ui/idle_motion.h"
#include "scenes/ui/showcase.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace {

Object& addPage(Object& parent, std::string name, std::string title, Vec2 size, float z) {
    Object& page = ui::popup(parent, std::move(name), std::move(title), size, {0, 0, z});
    page.add<ui::PopIn>();
    return page;
}

// A round emblem in a burst of light.
Object& addEmblem(Object& page, std::string_view icon, ui::Place at) {
    Object& emblem = ui::group(page, "Emblem", at);
    ui::turningRays(emblem, 250);
    ui::picture(emblem, "ui/counter", {}, 140);
    ui::picture(emblem, icon, {}, 74);
    return emblem;
}

// The texts and numbers in which the two offers differ. The members are filled by position in
// addOffers, so a change of their order must be made there too.
struct OfferText {
    const char* name;
    const char* title;
    const char* icon;
    int amount;
    const char* unit;
    int price;
    const char* continueButton;
    const char* skipButton;
};

// What the navigator needs from a finished offer. These are references, so the objects stay owned
// by the scene.
struct OfferParts {
    Object& page;
    Label& balance;
    Object& skip;
};

// Builds one offer, inactive. An amount of 5 with the unit "moves" puts "+5" on the emblem, "5
// more moves" in the sentence and "+5 moves" on the price button.
OfferParts addOffer(Object& popups, const OfferText& text) {
    const std::string gain = "+" + std::to_string(text.amount);
    Object& page = addPage(popups, text.name, text.title, {450, 570}, -21);
    page.setActive(false);
    Object& emblem = addEmblem(page, text.icon, {0, 146});
    ui::label(emblem, gain, {62, -42}, ui::outlined(52, rgb(0x1c6b1a), rgb(0xc8ff8a)));
    ui::label(page, "Don't stop now! Keep playing with " + std::to_string(text.amount) + " more " + text.unit + ".",
              {0, 32}, ui::body(25, 340));
    ui::priceButton(page, text.continueButton, gain + " " + text.unit, text.price, {0, -50}, ui::Tone::Go, 330);
    // Both offers use this one name, whereas the names of their continue and skip buttons differ.
    ui::button(page, "endgame", "Give up", {0, -124}, ui::Tone::Quiet, 220);
    return {page, ui::counter(page, "Balance", "icons/coin", {4, -206}, 150),
            ui::button(page, text.skipButton, "Skip level", {0, -330}, ui::Tone::Alt, 220)};
}

void addOffers(Object& popups, PopUpNavigator& navigator) {
    const OfferParts moves =
        addOffer(popups, {"OutOfMoves", "Out of moves!", "icons/moves", WinningConditions::movesPerContinue, "moves",
                          StoreManager::moves_amt, "keepmoving", "SkipMoveLevel"});
    navigator.noMovesPopup = moves.page;
    navigator.totalcoins = moves.balance;
    navigator.skipmoveBtn = moves.skip;

    // The cast drops any fraction, so the offer speaks of whole seconds.
    const OfferParts time = addOffer(
        popups, {"OutOfTime", "Out of time!", "icons/clock", static_cast<int>(WinningConditions::secondsPerContinue),
                 "seconds", StoreManager::time_amt, "Time_keepmoving", "SkipTimeLevel"});
    navigator.noTimePopup = time.page;
    navigator.TotCoins = time.balance;
    navigator.skiptimeBtn = time.skip;
}

void addSkipBoard(Object& popups, PopUpNavigator& navigator) {
    // The group holds both the page and a tint of its own, so switching the group shows or hides
    // them together. That tint, at -22, also darkens an offer at -21 that is still open behind it.
    Object& board = ui::group(popups, "SkipLevel");
    board.setActive(false);
    ui::tint(board, "SkipTint", -22, 0.75f);
    Object& page = addPage(board, "SkipBoard", "Skip this level?", {450, 500}, -23);
    addEmblem(page, "icons/skip", {0, 112});
    ui::label(page, "It counts as a win.", {0, 12}, ui::body(25));

    Object& price = ui::panel(page, "ui/inset", {260, 100}, {0, -64});
    ui::picture(price, "icons/coin", {-48, 16}, 48);
    // The cost and the balance start empty and are written through the navigator.
    navigator.skiplevelcost = ui::label(price, "", {24, 16}, ui::outlined(40));
    navigator.skiptotalmoney = ui::label(price, "", {0, -27}, ui::body(21));
    ui::button(page, "Skip_Level_No", "Give up", {-96, -168}, ui::Tone::Quiet, 180);
    ui::button(page, "Skip_Level_Yes", "Skip", {96, -168}, ui::Tone::Go, 180);
    navigator.SkipLevelBg = board;
}

void addCoinStore(Object& popups, PopUpNavigator& navigator) {
    // At -28 the store lies in front of the offers and the skip board, so it can open over either.
    Object& page = addPage(popups, "CoinStore", "Not enough coins", ui::coinStoreSize, -28);
    page.setActive(false);
    navigator.storeCoins = ui::fillCoinStore(page, "Win more on the map:");
    ui::closeButton(page, "PUR_Close");
    navigator.storePage = page;
}

// A line of the pause menu. Its face is `lift` above the place that the row slides to, which evens out the gaps.
Object& addMenuRow(Object& menu, const std::string& caption, float lift) {
    // The row starts at the folded place with scale 0, which hides it while it stays active.
    Object& row = ui::group(menu, caption + "Row", ui::units(0, PopUpNavigator::pauseMenuFoldedY));
    row.setScale(0);
    Object& face = ui::group(row, caption + "Face", {0, lift});
    TextStyle style = ui::outlined(28);
    style.align = Align::Left;
    ui::label(face, caption, {46, 1}, style);
    return face;
}

void addPauseMenu(Object& popups, PopUpNavigator& navigator) {
    constexpr Vec2 pauseAt{-218, -424};
    constexpr float spread = 1.65f;
    navigator.pauseBtn =
        ui::iconButton(popups, "Ingame_Exit", "icons/pause", {pauseAt.x, pauseAt.y}, ui::Tone::Pink, 72);
    navigator.pauseBtn->localPosition.z = PopUpNavigator::pauseButtonRestingZ;

    Object& menu = ui::group(popups, "PauseMenu", {pauseAt.x, pauseAt.y, -1});
    // A row at the folded height is moved by that height times the spread, so the menu is shifted
    // the opposite way. With a folded height of -1 the menu goes up 1.65 and the row comes down
    // 1.65, which puts it on the pause button.
    menu.localPosition.y -= PopUpNavigator::pauseMenuFoldedY * spread;
    menu.setScale(spread);
    // Cancels the menu's scale for sizes given in pixels, since 1 / 1.65 * 1.65 is 1. Buttons and
    // texts keep their normal size, and only distances in units are spread.
    menu.setUnitsPerPixel(popups.unitsPerPixel() / spread);

    Object& music = addMenuRow(menu, "Music", -7);
    const ui::Toggle musicSwitch = ui::toggle(music, "iMusic", "icons/music", {});
    // The navigator gets the row and not the face, so that moving the row leaves the face's lift
    // intact.
    navigator.musicBtn = music.parent();
    navigator.music_on = musicSwitch.on;
    navigator.music_off = musicSwitch.off;

    Object& sound = addMenuRow(menu, "Sound", -10);
    const ui::Toggle soundSwitch = ui::toggle(sound, "iSound", "icons/sound", {});
    navigator.soundBtn = sound.parent();
    navigator.sound_on = soundSwitch.on;
    navigator.sound_off = soundSwitch.off;

    Object& quit = addMenuRow(menu, "Quit", 0);
    ui::iconButton(quit, "Exit", "icons/exit", {}, ui::Tone::Quiet);
    navigator.Exit = quit.parent();

    // Hung on the Quit row, the heading moves and scales with it. The menu stands at x -218, so an
    // offset of 218 brings the heading back to the middle of the screen.
    Object& heading = ui::panel(quit, "ui/ribbon", {340, 80}, {-pauseAt.x, 270});
    ui::label(heading, "Paused", {0, 7}, ui::outlined(40, rgb(0x8a1248)));
    ui::label(heading, "Tap the pause button to play on", {0, -66}, ui::outlined(24));
}

}  // namespace

void addLevelPopups(const LevelAnchors& level) {
    Object& popups = ui::group(level.stage, "Popups");
    auto& navigator = popups.add<PopUpNavigator>();
    navigator.ap = level.engine.get<AudioPlayer>();
    // The label must already be on the stage, because the result of the search is used at once.
    navigator.LEVELNO = level.stage.find("LevelNumber")->get<Label>();
    navigator.blackbg = ui::tint(popups, "PopupTint", -20, 0.75f);
    addPauseMenu(popups, navigator);
    addOffers(popups, navigator);
    addSkipBoard(popups, navigator);
    addCoinStore(popups, navigator);
    addResultPages(popups, navigator);
}

}  // namespace tarnwick
