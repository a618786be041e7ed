/*
 * Builds the map's header: coins and lives along the top edge, and the wheel, challenges, friends
 * and messages buttons along the bottom. The labels that change are handed to the TargetBoard and
 * the UpdateLives in the anchors, which lets those refresh them without searching the scene.
 */
#include "progress/count_timer.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/map/map_parts.h"
#include "scenes/online/social.h"
#include "scenes/ui/idle_motion.h"
#include "shell/map/challenge_track.h"
#include "shell/map/lives_page.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

// Keeps its button from taking touches while the walker is on its way to a new level, whose popup is about to open.
class WaitsForWalker : public Component {
    void onCreate() override { collider_ = object().get<Collider>(); }
    // Written on each update, so a state that other code gives this collider lasts only until the
    // next one.
    void onUpdate() override { collider_->setEnabled(!WinningConditions::Maxlevelplayed); }

    Ref<Collider> collider_;
};

void addCoins(const MapAnchors& map, Object& bar) {
    Label& total = ui::counter(bar, "totalcoins", "icons/coin", {-166, 0}, 150);
    total.object().localPosition.x = 0;
    map.board.TotalCoins = total;
    ui::iconButton(bar, "CoinsPlus", "icons/plus", {-96, 0}, ui::Tone::Go, 46);
}

void addLives(const MapAnchors& map, Object& bar, Object& page) {
    Label& timer = ui::counter(bar, "LivesButton", "icons/life", {40, 0}, 150);
    timer.text = "Full";
    map.lives.TimerTexts.emplace_back(timer);
    // The counter's label is a child of its capsule, and the whole capsule takes the touch, not
    // just the digits.
    Object& capsule = ui::touchable(*timer.object().parent(), {180, 56});
    TextStyle count = ui::outlined(22, rgb(0x8f1747));
    count.maxWidth = 32;
    map.lives.LivesTexts.emplace_back(ui::label(capsule, "", {-65, 1}, count));
    capsule.add<Buttonlives>().getmorelivesobj = page;
}

// A large icon with a word under it.
Object& addEmblem(Object& button, std::string_view icon, std::string caption) {
    // Only the icon is returned, so a caller can move it while the disc and the caption stay
    // still, as the wheel does with its sway.
    ui::picture(button, "ui/round_cream", {}, 92);
    Object& picture = ui::picture(button, icon, {0, 4}, 66);
    ui::label(button, std::move(caption), {0, -44}, ui::outlined(21));
    ui::touchable(button, {100, 110}).add<WaitsForWalker>();
    return picture;
}

}  // namespace

Object& addHeader(const MapAnchors& map, Object& livesPage) {
    // Places are measured from the screen's middle. On a screen 800 high, `edge` is 400, the top
    // bar lies at 356 and the wheel at -326.
    const float edge = screenSize().y / 2;
    Object& header = ui::group(map.overlay, "Header", {0, 0, -5});
    Object& top = ui::group(header, "TopBar", {0, edge - 44});
    addCoins(map, top);
    addLives(map, top, livesPage);

    Object& wheel = ui::group(header, "SpinWheelBtn", {-200, 74 - edge});
    ui::sway(addEmblem(wheel, "icons/wheel", "Spin"), 25);
    ui::clickable(wheel);

    Object& challenges = ui::group(header, "DailyChallenge", {200, 74 - edge});
    challenges.add<DailyChallenge>().Rays = ui::picture(challenges, "light/rays", {}, 180);
    addEmblem(challenges, "icons/challenge", "Challenges");

    addFriendsButton(header, {-40, 54 - edge});
    addMessagesButton(header, {40, 54 - edge});
    return header;
}

}  // namespace tarnwick
