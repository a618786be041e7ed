/*
 * Builds the map's pages for lives, coins, newly unlocked powers and offers. Each is laid out once
 * and kept hidden or at scale zero, and the objects that change later are stored in the board's
 * fields or added to the label lists of the lives. Pages from `addMapPopup` are opened by growing
 * them, while the plain ones are already full size and are opened by activating them.
 */
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "scenes/map/map_parts.h"
#include "scenes/online/adverts.h"
#include "scenes/online/social.h"
#include "scenes/ui/availability.h"
#include "scenes/ui/coin_store.h"
#include "scenes/ui/idle_motion.h"
#include "scenes/ui/showcase.h"
#include "shell/map/lives_page.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

// A heart with the number of lives on it, and the time to the next under it.
void addLivesClock(const MapAnchors& map, Object& page, float y) {
    // Two pages have such a clock, so the labels are appended to lists, and each clock adds one
    // count and one timer.
    Object& heart = ui::picture(ui::showcase(page, {0, y}), "icons/life", {}, 126);
    TextStyle count = ui::outlined(52, rgb(0x8f1747));
    // Keeps a long count within the heart, which is 126 wide.
    count.maxWidth = 84;
    map.lives.LivesTexts.emplace_back(ui::label(ui::pulse(heart), "", {0, 4}, count));
    ui::label(page, "Next life", {-84, y - 126}, ui::body(25));
    Label& timer = ui::counter(page, "NextLife", "icons/clock", {70, y - 126}, 160);
    timer.text = "Full";
    map.lives.TimerTexts.emplace_back(timer);
}

// A page that is shown and hidden, or slid, at its full size.
Object& addPlainPage(const MapAnchors& map, std::string name, std::string title, Vec2 size) {
    Object& page = addMapPopup(map, std::move(name), std::move(title), size);
    // Undoes the zero scale that `addMapPopup` leaves. The page is hidden by being inactive
    // instead, so activating it is enough to show it.
    page.setScale(1);
    page.setActive(false);
    return page;
}

}  // namespace

Object& addLivesPage(const MapAnchors& map) {
    // The last argument must be the scale that Buttonlives grows the page to, or its contents
    // would end up at the wrong size.
    Object& page = addMapPopup(map, "GetMoreLifes", "Lives", {440, 560}, Buttonlives::pageScale);
    addLivesClock(map, page, 120);
    Object& refill = ui::priceFace(page, "RefillLives", "Refill", StoreManager::life_amt, {0, -98});
    // At the full number of lives the test is false and the button goes faint.
    ui::faintUnless(refill, [] { return StoreManager::NoOfLives < CountTimer::MAX_NO_OF_LIVES; });
    Object& video = ui::button(page, "VideoBtn", "Watch for +1", {0, -186}, ui::Tone::Alt, 300);
    // Moves the caption right to make room for the icon. `localPosition` is in units, whereas the
    // `ui` helpers take design pixels, hence the factor.
    video.find("Caption")->localPosition.x = 22 * page.unitsPerPixel();
    ui::picture(video, "icons/video", {-108, 4}, 42);
    addNoAdvertNote(video);
    addMessagesButton(page, {-150, 186});
    // Added last, because the refill needs the component of the close button, which is made only
    // here.
    refill.add<RefillLives>().closer = ui::closeFace(page, "LivesClose").add<Closeit>();
    return page;
}

void addStorePages(const MapAnchors& map) {
    Object& store = addMapPopup(map, "Storepage", "Coins", ui::coinStoreSize);
    map.board.Storepage = store;
    map.board.storeBalance = ui::fillCoinStore(store, "Ways to win more:");
    ui::closeButton(store, "LS_PUR_Close");

    // It hangs on the overlay and not on the store, ten units nearer than the popups, so it shows
    // over the store page.
    Object& thanks = ui::panel(map.overlay, "ui/card", {320, 110}, {0, 0, mapPopupDepth - 10});
    ui::picture(thanks, "ui/tick", {-110, 2}, 56);
    ui::label(thanks, "It's yours!", {30, 2}, ui::body(32));
    map.board.Buy_succesPage = thanks;
}

void addUnlockNotice(const MapAnchors& map) {
    TargetBoard& board = map.board;
    // The depths are stacked: popups at -12, the dark tint at -13 and this notice at -14, so the
    // tint covers an open popup but not the notice. The two are separate objects, and both must be
    // activated to show it.
    Object& notice = ui::group(map.overlay, "boosterunlock", ui::units(0, 12, mapPopupDepth - 2));
    notice.setActive(false);
    board.boosterunlock = notice;
    board.blackbg = ui::tint(map.overlay, "blackbg", mapPopupDepth - 1);
    board.blackbg->setActive(false);

    Object& page = ui::popup(notice, "NoticePage", "New power!", {440, 470});
    Object& showcase = ui::showcase(page, {0, 76});
    // All five pictures share one spot, so showing one means hiding the other four.
    board.lolipop_pwr = ui::picture(showcase, "icons/power_lollipop", {}, 120);
    board.chacoplus_pwr = ui::picture(showcase, "icons/power_cross", {}, 120);
    board.grid_pwr = ui::picture(showcase, "icons/power_grid", {}, 120);
    board.magic_pwr = ui::picture(showcase, "icons/power_magic", {}, 120);
    board.swap_pwr = ui::picture(showcase, "icons/power_swap", {}, 120);
    board.boostername = ui::label(page, "", {0, -56}, ui::outlined(38, ui::ink, rgb(0xfff08a)));
    // The description has two labels, one for each line, 34 pixels apart.
    board.boosternametxt = ui::label(page, "", {0, -114}, ui::body(27));
    board.boosternametxt2 = ui::label(page, "", {0, -148}, ui::body(27));
}

void addOfferPages(const MapAnchors& map) {
    TargetBoard& board = map.board;
    Object& games = addMapPopup(map, "FreeDownloadGames", "While you wait", {440, 520});
    board.FreeDownloadGames = games;
    // The clock and its text have a group of their own, so that they can be shown or hidden as
    // one, apart from the poster.
    Object& nothingToOffer = ui::group(games, "NoGames");
    addLivesClock(map, nothingToOffer, 100);
    // The 15 minutes are plain text, not read from the timer, so a change to the interval must be
    // made here too.
    ui::label(nothingToOffer, "A life comes back every 15 minutes.\nWhy not spin the wheel?", {0, -130},
              ui::body(24, 390));
    addFreeGamePoster(games, nothingToOffer);
    ui::closeButton(games, "FreeDownloadClose");

    Object& lives = addPlainPage(map, "FreeLivesPopup", "Free lives", {440, 560});
    // In local units, not design pixels.
    lives.localPosition.y = 9.5f;
    board.FreeLivesPopup = lives;
    board.freeLivesPoster = ui::panel(lives, "brand/icon", {220, 220}, {0, 90}).get<SpriteRenderer>();
    ui::label(lives, "Try our new game to get free lives.", {0, -76}, ui::body(26, 320));
    // Download and Claim lie on the same spot, so just one of them should be active at a time.
    board.FreeLiveDownLoad = ui::button(lives, "freeLivesDownload", "Download", {0, -182});
    board.FreeLiveClaim = ui::button(lives, "freeLivesClaim", "Claim", {0, -182});
    ui::closeButton(lives, "FreeLivesClose");

    Object& friends = addPlainPage(map, "FBpopup", "Friends", {440, 420});
    board.FBpopup = friends;
    ui::picture(ui::showcase(friends, {0, 50}), "icons/friends", {}, 110);
    ui::label(friends, "Tarnwick is more fun with friends. Tell them about it!", {0, -104}, ui::body(26, 340));
    ui::closeButton(friends, "FBpopClose");
}

}  // namespace tarnwick
