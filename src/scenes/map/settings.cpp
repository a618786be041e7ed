/*
 * Builds the map's settings panel: the button that belongs to it, the page of switches and links,
 * and the pages behind the links. Two tables drive the main page, with one row for each switch or
 * link. The finished parts are handed to the SettingPageAnim on the panel and to the map's
 * TargetBoard.
 */
#include "scenes/level/tutorial/tutorial.h"
#include "scenes/map/map_parts.h"
#include "scenes/map/small_pages.h"
#include "scenes/online/adverts.h"
#include "shell/map/settings_panel.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

struct Switch {
    const char* name;
    const char* icon;
    const char* caption;
    // Pointers to members let one loop store each toggle's two halves in fields of their own: the
    // Sound row fills sound_on and sound_off.
    Ref<Object> TargetBoard::*on, TargetBoard::*off;
};

constexpr Switch switches[]{
    {"Sound", "icons/sound", "Sound", &TargetBoard::sound_on, &TargetBoard::sound_off},
    {"Music", "icons/music", "Music", &TargetBoard::music_on, &TargetBoard::music_off},
    {"Hints", "icons/hint", "Tips", &TargetBoard::Hints_on, &TargetBoard::Hints_off},
    {"Notific", "icons/notifications", "Alerts", &TargetBoard::Notific_on, &TargetBoard::Notific_off},
};

struct Link {
    const char* name;
    const char* icon;
    const char* caption;
    ui::Tone tone;
};

constexpr Link links[]{
    {"LS_Help", "icons/help", "How to play", ui::Tone::Alt},
    {"Moregames", "icons/games", "More games", ui::Tone::Alt},
    {"About_Btn", "icons/info", "About", ui::Tone::Alt},
    {"Setting_HomeBT", "icons/home", "Home", ui::Tone::Quiet},
};

Object& addSettingPage(Object& pages, TargetBoard& board) {
    Object& page = ui::popup(pages, "SettingPage", "Settings", {450, 600});
    ui::closeButton(page, "Setting_Close");

    Object& well = ui::panel(page, "ui/inset", {380, 128}, {0, 164});
    // The places come out as -135, -45, 45 and 135, centred in a well 380 wide. A fifth switch
    // would land at 225, outside it.
    for (float x = -135; const Switch& each : switches) {
        const ui::Toggle toggle = ui::toggle(well, each.name, each.icon, {x, 14}, 72);
        board.*each.on = toggle.on;
        board.*each.off = toggle.off;
        ui::label(well, each.caption, {x, -39}, ui::body(20));
        x += 90;
    }
    for (float y = 40; const Link& link : links) {
        Object& button = ui::button(page, link.name, link.caption, {0, y}, link.tone, 320);
        // Makes room for the icon on the left. Local positions are in world units, hence the
        // conversion from pixels.
        button.find("Caption")->localPosition.x = 18 * page.unitsPerPixel();
        ui::picture(button, link.icon, {-118, 4}, 40);
        y -= 84;
    }
    return page;
}

Object& addMoreGamesPage(Object& pages) {
    Object& page = ui::popup(pages, "MoreGamePage", "More games", {450, 600});
    ui::closeButton(page, "Setting_Close");
    // All that is shown when there is nothing to promote hangs from this one object, so it can be
    // replaced as a whole.
    Object& nothingYet = ui::group(page, "NoGames");
    ui::picture(nothingYet, "brand/vexlo", {0, 70}, 220);
    ui::label(nothingYet, "We are busy making more games. Look in again soon!", {0, -110}, ui::body(26, 330));
    addMoreGamesTiles(page, nothingYet);
    return page;
}

}  // namespace

Object& addSettingsPanel(const MapAnchors& map) {
    Object& panel = ui::group(map.root, "Settings", ui::units(SettingPageAnim::foldedX, 0, TargetBoard::settingsDepth));
    map.board.Settings = panel;
    SettingPageAnim& settings = panel.add<SettingPageAnim>();

    Object& contents = panel.addChild("Contents");
    // The panel stands at foldedX, so that offset is taken off again: while folded, the button is
    // 222 pixels right of the root's middle.
    const float buttonX = 222 - SettingPageAnim::foldedX / panel.unitsPerPixel();
    settings.Setting_Btn =
        ui::iconButton(contents, "Setting_Btn", "icons/settings", {buttonX, screenSize().y / 2 - 46});
    settings.SettingPage = addSettingPage(contents, map.board);
    settings.AboutPage = addAboutPage(contents);
    settings.MoreGamePage = addMoreGamesPage(contents);
    settings.HelpCam = addMapHelp(map.root);
    return contents;
}

}  // namespace tarnwick
