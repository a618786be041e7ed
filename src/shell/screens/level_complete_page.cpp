/*
 * Runs what follows a won level. The score goes into the stored best scores before anything is
 * drawn, because the labels and the leaderboard total are read from High_Score later. The
 * character then gets a short turn, after which the page opens by itself or, in a challenge with a
 * reward box, waits for a call to ShowLevelCompletepage. From there timers and tween endings carry
 * the sequence: the boards slide in, the labels appear, and each star that lands launches the
 * next.
 */
#include "shell/screens/level_complete_page.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "online/game_configs.h"
#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween.h"
#include "presentation/character_motions.h"
#include "presentation/sound_player.h"
#include "progress/store_manager.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/display/shuffle_animation.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "shell/map/challenge_track.h"
#include "shell/map/level_map.h"
#include "shell/scene_change.h"
#include "shell/screens/pop_up_navigator.h"
#include "shell/social/beat_popup.h"
#include "shell/social/score_strip.h"

namespace tarnwick {
namespace {

// The least number of entries the stored challenge scores are given; a higher slot makes the list
// longer.
constexpr int firstChallengeSlots = 20;
constexpr int firstStarSound = 3;
constexpr int shareEvery = 10;

// A star rises to a point above the page, then drops onto its marker.
struct StarFlight {
    // Holds back the rise, and the drop with it, since the drop waits for this plus the rise time.
    float delay;
    float riseX;
    float landedZ;
    float dropTime;
    Ease dropEase;
};

// Only the first star has a delay. The others are launched by the landing of the one before, which
// spaces them already.
constexpr std::array<StarFlight, 3> starFlights{{
    {0.2f, -1.87f, -0.95f, 0.3f, Ease::OutElastic},
    {0, -1.56f, -0.28f, 0.5f, Ease::OutElastic},
    {0, -0.85f, -0.27f, 0.3f, Ease::Linear},
}};

// Raises one of the best scores stored under `key`, making room for at least `slots` of them.
std::vector<int> raiseBestScore(const std::string& key, int slot, int slots) {
    std::vector<int> scores = prefs().getIntArray(key);
    // The list never shrinks, and new entries are 0. With 20 slots asked for, slot 24 makes it 25
    // long, while slot 3 leaves it at 20 or at its longer stored length.
    scores.resize(std::max({static_cast<int>(scores.size()), slots, slot + 1}));
    // Capped while still 64 bits wide, so that the narrowing to int below cannot wrap a huge score
    // into a negative one.
    const auto score = std::min<std::int64_t>(GameManager::mee->score, std::numeric_limits<int>::max());
    // A negative slot raises nothing, but the list is still written back and returned at its new
    // length.
    if (slot >= 0) scores[slot] = std::max(scores[slot], static_cast<int>(score));
    prefs().setIntArray(key, scores);
    return scores;
}

}  // namespace

void LcAnim::onCreate() {
    Obj = this;
    HidePageAnimation();
    setFade(false);
}

void LcAnim::HidePageAnimation() {
    Board1->localPosition.x = -10;
    Board2->localPosition = {0, -8, Board2->localPosition.z};
    // Scaled to nothing rather than deactivated, so that the later scale tweens make them grow
    // into view.
    for (const auto& popsUp : {NextBtn, FBButton, Stars[0], Stars[1], Stars[2]}) popsUp->setScale(0);
    Score->object().setActive(false);
    BestScore->object().setActive(false);
}

void LcAnim::onStart() {
    mee = this;
    IsFBscoreBeated = false;
    if (FbfreecoinsImg && prefs().getInt(StoreManager::FBLOGIN_FIRSTTIME) == 1) FbfreecoinsImg->setActive(false);
    BestScoreTxt->setActive(!LController::ChallengeMode);
    Level_no->text = PopUpNavigator::levelTitle();
    ShuffleAnimation::Instance().Reset();
    // Has to come before the page opens: ShowScore indexes High_Score and expects this level's
    // entry to be there.
    storeBestScore();

    tween::moveLocalTo(*Welldone_Char, {2.47f, 3.47f}).ease(Ease::InOutBack).then(*this, AfterWelldone);
    // Runs on its own timer, not on the end of the character's move, and is what leads on to the
    // page.
    after(0.9f, &LcAnim::Disablechar);

    RPlayer::PlayClip(0, 1);
    RPlayer::PlaySource4Clip(3, RPlayer::usualDelay, true);
    RPlayer::PlaySource5Clip(7);
    // The tune comes back once the fanfare, which starts a step or two from now, has rung out.
    constexpr float fanfareDelay = 0.1f;
    // A clip of 3 seconds brings the tune back after 3.1, while one of 1.5 seconds still leaves
    // the minimum of 2.
    after(std::max(2.f, RPlayer::Source5ClipLength(7) + fanfareDelay), playbgsndfun);
}

void LcAnim::AfterWelldone() {
    if (auto* character = MainCharacter::Instance()) character->StartAnimation();
}

void LcAnim::playbgsndfun() {
    RPlayer::PlayBgM(false);
}

void LcAnim::storeBestScore() {
    const int level = KovoLevelParserXML::currentLevel;
    if (LController::ChallengeMode) {
        // Challenge levels are numbered after challengeOffset, so the first of them,
        // challengeOffset + 1, takes slot 0.
        raiseBestScore(StoreManager::DAILY_BEST_SCORE, level - LoadThisLevel::challengeOffset - 1, firstChallengeSlots);
        // High_Score holds the ordinary levels even here, since the leaderboard total is summed
        // from it.
        High_Score = prefs().getIntArray(StoreManager::BEST_SCORES, 0, LController::totallevels);
    } else {
        High_Score = raiseBestScore(StoreManager::BEST_SCORES, level - 1, LController::totallevels);
    }
}

void LcAnim::Disablechar() {
    if (auto* character = MainCharacter::Instance()) character->StopAnimation();
    // With a reward box the page stays closed until ShowLevelCompletepage is called. Without one,
    // a challenge goes straight to the page.
    if (LController::ChallengeMode && GoldBox)
        GoldBox->setActive(true);
    else
        ShowLevelCompletepage();
}

void LcAnim::ShowLevelCompletepage() {
    if (LcPage->activeSelf()) return;  // The reward is paid once.
    LcPage->setActive(true);
    startPageAnimation();
    ShowScore();
    if (GoldBox) GoldBox->setActive(false);
}

void LcAnim::shareTickFunctonSetup(bool isShare) {
    IsAutoShare = isShare;
    CheckMark->setActive(isShare);
}

void LcAnim::ShowFBpopup() {
    if (!FBpopup) return;
    FBpopup->setActive(true);
    LcFBShare::Obj->FBPopupTween();
}

void LcAnim::startPageAnimation() {
    const bool challenge = LController::ChallengeMode;
    // Sharing starts ticked on levels 10, 20, 30 and so on, unticked on a level such as 25, and
    // unticked on every challenge.
    shareTickFunctonSetup(!challenge && KovoLevelParserXML::currentLevel % shareEvery == 0);
    if (challenge) StoreManager::payOwedCoins();

    // Only x is given, so the board keeps its height and depth.
    tween::moveLocalTo(*Board1, {.x = 0}, 0.5f);
    tween::moveLocalTo(*Board2, {0.17f, -3}, 0.5f).delay(0.3f);
    tween::scaleTo(*NextBtn, {0.9f, 0.9f}, 0.5f).delay(1.8f).ease(Ease::OutBounce);
    tween::scaleTo(*FBButton, {1, 1}, 0.5f).delay(1.7f).ease(Ease::OutBounce);
    // The labels appear as the first board comes to rest. Their texts are set by then, because
    // ShowScore runs right after this method.
    after(0.5f, &LcAnim::ShowScores);
}

void LcAnim::ShowScores() {
    Score->object().setActive(true);
    BestScore->object().setActive(!LController::ChallengeMode);
}

void LcAnim::ShowScore() {
    const int level = KovoLevelParserXML::currentLevel;
    if (Invitefrnd) tween::moveLocalTo(*Invitefrnd, {.y = -16.09f}, 0.5f).delay(0.3f);
    Score->text = std::to_string(GameManager::mee->score);
    // Level 7 reads entry 6. The check on level keeps a level of 0 from reading before the start
    // of the list.
    if (!LController::ChallengeMode && level > 0) BestScore->text = std::to_string(High_Score[level - 1]);
    flyStar(0);

    if (parseScoreLoaderScript::obj) {
        SliderControlHorizontal::ScoreScrollerY = 0.2f;
        SliderControlHorizontal::CurrentPlayerLevelScore = GameManager::mee->score;
        after(1.5f, [level] { parseScoreLoaderScript::obj->getAllScoresFromParse(level); });
    }

    // The total stops at the first level without a score: 500, 300, 0, 900 sends 800. The 64-bit
    // start value keeps the sum from overflowing an int.
    const auto firstUnplayed = std::ranges::find_if(High_Score, [](int best) { return best <= 0; });
    GSConfig::PushLeaderBoardScore(std::accumulate(High_Score.begin(), firstUnplayed, std::int64_t{0}));
}

// Sends one star up and down again. For the first star the rise runs from 0.2 to 0.5 seconds, the
// drop ends at 0.8 and the shrinking at 1.0. The end of the shrinking counts as the landing, so it
// sets the pace of the whole chain.
void LcAnim::flyStar(int star) {
    constexpr float riseTime = 0.3f;
    const StarFlight& flight = starFlights[star];
    Object& flier = *Stars[star];
    // Only x and y of the marker are used; the depth comes from the flight table.
    const Vec3 marker = starMarkers[star]->localPosition;
    const float scale = landedStarScales[star];

    RPlayer::PlayClip(firstStarSound + star, 1);
    tween::scaleTo(flier, {1.5f, 1.5f}, riseTime).delay(flight.delay).linear();
    tween::moveLocalTo(flier, {flight.riseX, 4.12f, -7.72f}, riseTime).delay(flight.delay).linear();
    tween::scaleTo(flier, {scale, scale}, 0.5f)
        .delay(flight.delay + riseTime)
        .ease(Ease::OutBack)
        .then(*this, [this, star] { starLanded(star); });
    tween::moveLocalTo(flier, {marker.x, marker.y, flight.landedZ}, flight.dropTime)
        .delay(flight.delay + riseTime)
        .ease(flight.dropEase);
    after(starTravellingTime, [this, star] { StarEffect(star); });
}

void LcAnim::starLanded(int star) {
    // With two stars earned, the landing of star 0 launches star 1, and that of star 1 launches
    // nothing. The size of Stars caps the count at three.
    if (star + 1 < std::min<int>(bar::StarCount, std::ssize(Stars))) flyStar(star + 1);
    // Tied to the first landing alone, so the page's actions are run once however many stars fly.
    if (star == 0) after(gameConfigs::LcAdDelay, Delayadd);
}

void LcAnim::Delayadd() {
    if (gameConfigs::mee) gameConfigs::mee->runActions(gameConfigs::LEVELCOMPLETE_page);
}

void LcAnim::StarEffect(int star) {
    // The effect becomes a child of the marker and is removed after a second.
    if (Effect) instantiate(Effect, starMarkers[star]->position(), starMarkers[star].get()).destroyAfter(1);
}

}  // namespace tarnwick
