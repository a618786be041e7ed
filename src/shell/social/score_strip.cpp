/*
 * Builds the sideways strip of friends' scores and moves it under the pointer. The loader stores
 * an answer, notices it in its update, and then has the strip cleared, measured and filled, in
 * that order. The two find each other through static references set on creation. Hiding the strip
 * sets a flag that stops a late answer from building tiles until scores are next asked for.
 */
#include "shell/social/score_strip.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log.h"
#include "shell/page_requests.h"
#include "shell/social/list_rows.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

constexpr int tilesInView = 3;

}  // namespace

void SliderControlHorizontal::onCreate() {
    mee = this;
    ScrollerCollider = object().getInChildren<Collider>();
    ScrollerCollider->object().setActive(false);
}

void SliderControlHorizontal::createStoredLevels() {
    log::debug("------- createStoredLevels totalButtons::{}", totalButtons);
    // Leaving here keeps itemsCreated false, which makes addTiles and onUpdate do nothing as well.
    if (IsForcedHide) return;
    beatedPersonName.clear();
    itemsCreated = true;
    ScrollerCollider->object().setActive(true);
    maxXLimit = gapBetween + 1;
    const auto outOfView = static_cast<float>(totalButtons - tilesInView);
    // With a gap of 4 the right limit is 5. Five tiles leave two out of view, so the left limit is
    // 4 - 4 * 2 = -4. With fewer than three tiles both limits are 5 and the strip cannot move.
    minXLimit = outOfView >= 0 ? gapBetween - gapBetween * outOfView : maxXLimit;
    object().setX(maxXLimit);
    object().setY(object().parent()->position().y + ScoreScrollerY);
}

// At the strip's starting place the second tile is in the middle.
void SliderControlHorizontal::addTiles(const std::vector<FriendScore>& scores) {
    if (!itemsCreated) return;
    // Relies on the limit set by createStoredLevels. With a gap of 4 the tiles go to -9, -5, -1
    // and so on, and the second cancels the strip's starting x of 5.
    for (float x = -maxXLimit - gapBetween; const FriendScore& entry : scores) {
        Object& made = instantiate(tile, {}, sliderpage.get());
        made.localPosition = {x, 0, 0};
        x += gapBetween;
        const LevelTile& parts = *made.get<LevelTile>();
        parts._name->text = entry.name;
        parts._score->text = std::to_string(entry.score);
        showPortrait(*parts._profilePic, FBMainMenu::Instance().GetProfilePic(entry.id));
    }
}

void SliderControlHorizontal::onUpdate() {
    constexpr float unitsPerPixelDragged = 0.01f;
    constexpr float speedKept = 0.1f;
    if (!itemsCreated) return;
    const Pointer& pointer = input::pointer();
    // A drag of 50 pixels in a step moves the strip 0.5 units. Once released it glides on with a
    // tenth of the speed each step: 0.05, then 0.005.
    outspeed = mousedown ? (pointer.position.x - inix) * unitsPerPixelDragged : outspeed * speedKept;
    inix = pointer.position.x;
    sliderpage->setX(std::clamp(sliderpage->position().x + outspeed, minXLimit, maxXLimit));

    // The press is examined after the move, so dragging starts on the next step, measured from
    // where the pointer was pressed.
    if (pointer.pressed) {
        const Object* touched = ScrollCamera->pick(pointer.position);
        mousedown = touched && touched->tag == "ParseProfile";
    }
    if (!pointer.held) mousedown = false;
}

void SliderControlHorizontal::HideMe() {
    hideFrndsLoadingTxt();
    IsForcedHide = true;
    if (const auto loader = parseScoreLoaderScript::obj) {
        // Clearing these drops an answer not yet acted on. If createSlider is already scheduled,
        // IsForcedHide stops it from making tiles.
        loader->callSlider = loader->visibleList = false;
        loader->LoadProgress->setActive(false);
    }
    ScrollerCollider->object().setActive(false);
    destroyObjects();
}

void SliderControlHorizontal::hideFrndsLoadingTxt() {
    ask(pageRequests.showFriendsLoading, false);
}

// Removes only children that are tiles and resets the measurements, so totalButtons must be set
// again before the next build.
void SliderControlHorizontal::destroyObjects() {
    for (Object* child : sliderpage->children())
        if (child->get<LevelTile>()) child->destroy();
    itemsCreated = mousedown = false;
    totalButtons = 0;
    outspeed = inix = maxXLimit = minXLimit = 0;
    object().setPosition(Vec3{0});
}

void parseScoreLoaderScript::getAllScoresFromParse(int missionNo) {
    SliderControlHorizontal::mee->destroyObjects();
    SliderControlHorizontal::IsForcedHide = false;
    LevelNo = missionNo;
}

void parseScoreLoaderScript::receiveScores(std::vector<FriendScore> scores) {
    scores_ = std::move(scores);
    callSlider = visibleList = true;
}

void parseScoreLoaderScript::onUpdate() {
    if (!callSlider || !visibleList) return;
    // Cleared first, so that each answer is built once.
    callSlider = false;
    after(0, &parseScoreLoaderScript::createSlider);
    LoadProgress->setActive(false);
}

void parseScoreLoaderScript::createSlider() {
    SliderControlHorizontal& strip = *SliderControlHorizontal::mee;
    SliderControlHorizontal::hideFrndsLoadingTxt();
    strip.destroyObjects();  // A second answer replaces the first.
    // Set after destroyObjects, which zeroes it, and before createStoredLevels, which works out
    // the limits from it.
    strip.totalButtons = noOfItems();
    strip.levelNumber = LevelNo;
    strip.createStoredLevels();
    strip.addTiles(scores_);
}

void parseScoreLoaderScript::showLoadFrnds() {
    ask(pageRequests.showFriendsLoading, true);
}

void parseScoreLoaderScript::SetAppFriendsArray() {
    // This is a copy, so later changes to the hub's list need another call.
    AppFriendsIDAry = FBMainMenu::AppFriendIds;
}

const std::vector<AppFriends>& parseScoreLoaderScript::CurrentPlayingFriends() {
    if (currentPlayingFriends.empty()) log::debug("No Friends are playing this game");
    return currentPlayingFriends;
}

void HideFBScroller::onCreate() {
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->HideMe();
}

}  // namespace tarnwick
