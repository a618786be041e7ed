/*
 * Lays out the challenge track from copies of one template, numbers its buttons and scrolls the
 * view along it, and also runs the map's challenge button and the reward box of a won challenge.
 * The layout fixes the scroll limits before the first scroll, and later updates send their drag
 * steps through the same clamp. The reward box turns the current level back into a challenge
 * number to work out the coins.
 */
#include "shell/map/challenge_track.h"

#include <algorithm>

#include "platform/log.h"
#include "presentation/sound_player.h"
#include "progress/count_timer.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_parser.h"
#include "shell/map/level_map.h"
#include "shell/map/lives_page.h"
#include "shell/map/target_board.h"
#include "shell/page_requests.h"

namespace tarnwick {
namespace {

constexpr int rewardSound = 8;

}  // namespace

void ChallengeModeCam::DailyChallengeMode() {
    Object& first = *pieces.front();
    auto buttons = std::ssize(LoadThisLevel::allOn(first));
    // The template needs at least one button of its own, or this count never reaches the total.
    while (buttons < DailyChallengeTotlevels) {
        Object& piece = instantiate(Themes.front(), {}, first.parent());
        piece.localPosition = {first.localPosition.x, PathStartVal, 0};
        pieces.emplace_back(piece);
        PathStartVal += PathDistance;
        buttons += std::ssize(LoadThisLevel::allOn(piece));
    }
    // Once a copy is added, PathStartVal lies one step past the last piece, so that step is taken
    // back. The cap at MaxVal keeps the limits in order on a short track, as std::clamp in
    // scrollTo requires.
    MinVal = std::min(PathStartVal - PathDistance + CameraOccupancy, MaxVal);
    for (const Ref<Object>& piece : pieces) AssignChallengeLevs(*piece);

    const int newest = std::max(std::min(StoreManager::unlockedChallenge(), DailyChallengeTotlevels), 1);
    scrollTo(object().parent()->toLocal(Dclevels[newest - 1]->position()).y);
}

// Numbers run on from piece to piece, so pieces must come in track order: with 8 buttons on the
// first, the second starts at 9. Surplus buttons are numbered too, then hidden.
void ChallengeModeCam::AssignChallengeLevs(Object& pce) {
    for (LoadThisLevel* button : LoadThisLevel::allOn(pce)) {
        Object& face = button->object();
        Dclevels.emplace_back(face);
        button->setNumber(static_cast<int>(Dclevels.size()));
        face.find("Coins")->get<Label>()->text = std::to_string(challengeReward(button->clevel));
        button->CheckChallengeLocks();
        face.setActive(button->clevel <= DailyChallengeTotlevels);
    }
}

void ChallengeModeCam::onUpdate() {
    const float offset = drag_.step();
    if (DragGlide::cancelsTap(offset)) LController::directClick = false;
    scrollTo(object().localPosition.y - offset);
}

void ChallengeModeCam::scrollTo(float y) {
    object().localPosition.y = std::clamp(y, MinVal, MaxVal);
}

void DailyChallenge::onStart() {
    tween::scaleFrom(object(), {0.87f, 0.87f}, 0.6f).linear().pingPong();
    tween::rotateBy(*Rays, {0, 0, -1800}, 25).delay(0.4f).linear().loop();
}

void DailyChallenge::onPointerDown() {
    if (CountTimer::storedLives() <= 0)
        Buttonlives::obj->ShowLifepage();
    else
        TargetBoard::obj->ShowChallengeMode();
}

void GoldCoinBox::onStart() {
    if (GbClose) tween::rotateLocalFrom(*GbClose, {.z = -20}, 0.5f).linear().pingPong();
}

void GoldCoinBox::ShowGoldBox() {
    if (std::exchange(opened_, true)) return;
    // Takes off the challengeOffset that the tap on the button added: challenge 5 is played as
    // challengeOffset + 5.
    amountearned = challengeReward(KovoLevelParserXML::currentLevel - LoadThisLevel::challengeOffset);
    TapImg->setActive(false);
    GbClose->setActive(false);
    GbOPen->setActive(true);
    after(0.3f, &GoldCoinBox::showCongratulation);
    tween::moveLocalFrom(*GbOPen, {.y = 0.97f}).linear().pingPong();
}

void GoldCoinBox::showCongratulation() {
    earnedText->object().setActive(true);
    earnedText->text = fmt::format("You earned {} coins", amountearned);
    ask(pageRequests.showLevelCompleteAfter, 3.0f);
    RPlayer::PlaySource5Clip(rewardSound);
}

}  // namespace tarnwick
