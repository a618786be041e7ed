/*
 * Builds the level map from themed pieces, numbers the buttons, places the walker and scrolls the
 * camera. After a win the walker hops from the old level to the new one, and a chain of timed
 * calls then opens the new level's lock and shows its level-start popup. The flags isnextClicked
 * and Maxlevelplayed carry that state between this code and the buttons, so the order in which
 * they are cleared matters. A separate opening scene of clouds reveals the same map.
 */
#include "shell/map/level_map.h"

#include <algorithm>
#include <cmath>

#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "rules/engine/display/bar.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/target_board.h"
#include "shell/social/score_strip.h"

namespace tarnwick {
namespace {

constexpr std::size_t piecesPerTheme = 3;

}  // namespace

void LController::StarsStringSet() {
    StoreManager::fitStarsToLevels();
}

void LController::onCreate() {
    obj = this;
    unlockLvlsWithFB = false;
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->HideMe();
    NewStart();
}

void LController::NewStart() {
    // The stars are fitted to the level count before AssignLevs reads a digit for each button.
    StarsStringSet();
    bar::StarCount = 0;
    lcpause = false;
    layPieces();
    for (const Ref<Object>& piece : pieces) AssignLevs(*piece);
    currentLevel = StoreManager::unlockedLevel();
    ShowPieces();

    TargetBoard& overlay = *TargetBoard::obj;
    // Cleared first, so that the branch below sees only what this check finds.
    overlay.powerupUnlock = false;
    overlay.checkUnlock();
    if (overlay.powerupUnlock) {
        // The walker waits on the level just won until the notice has gone.
        moveCameraTo(buttonOf(currentLevel).position().x);
        // With level 1 current this asks for level 0, which buttonOf turns into 1. isnextClicked
        // is left set, so a later StandOnLevel can still make the hop.
        MoveIcon(*MovingIcon1, currentLevel - 1, currentLevel - 1, false);
    } else {
        StandOnLevel(currentLevel);
    }
}

void LController::layPieces() {
    auto buttons = std::ssize(LoadThisLevel::allOn(*pieces.front()));
    while (buttons < totallevels) {
        const std::size_t placeInTheme = pieces.size() % piecesPerTheme;
        // The scene's first piece counts as piece 0. With two themes, piece 4 is the second piece
        // of theme 1, and piece 6 starts theme 0 again.
        const Template& theme = Themes[pieces.size() / piecesPerTheme % Themes.size()];
        Object& piece = instantiate(theme, object().toWorld({PathStartVal, 0, 0}), &object());
        pieces.emplace_back(piece);
        PathStartVal += PathDistance;
        // A theme is entered and left through a cave, where its scenery has any.
        if (Object* entrance = piece.find("LeftCave"); entrance && placeInTheme != 0) entrance->setActive(false);
        if (Object* exit = piece.find("RightCave"); exit && placeInTheme == piecesPerTheme - 1)
            exit->localPosition.y = 0.16f;
        buttons += std::ssize(LoadThisLevel::allOn(piece));
    }
    // The loop leaves PathStartVal one step past the last piece it added.
    MaxVal = PathStartVal - PathDistance + CameraOccupancy;
}

void LController::AssignLevs(Object& pce) {
    for (LoadThisLevel* button : LoadThisLevel::allOn(pce)) {
        Object& face = button->object();
        levels.emplace_back(face);
        // The number is the button's place in levels, so pieces must be assigned in map order.
        // Stars and locks depend on it and come after.
        button->setNumber(static_cast<int>(levels.size()));
        button->starSetupFun();
        button->CheckLocks();
        face.setActive(button->clevel <= totallevels);
    }
}

void LController::ShowPieces() {
    if (Header) Header->setActive(true);
    if (Clouds) Clouds->setActive(false);
    MovingIcon1->setActive(true);
    if (unlockLvlsWithFB) callLvlUnlockData();
}

void LController::callLvlUnlockData() {
    if (!lvlUnlockSetupEvent.hasSubscribers()) return;
    lvlUnlockSetupEvent.raise();
    currentLevel = StoreManager::unlockedLevel();
    StandOnLevel(currentLevel);
    if (TargetBoard::obj) TargetBoard::obj->UnlockBoosters();
}

// The nearest level that there is: the unlocked count passes the last level once that is won.
Object& LController::buttonOf(int level) const {
    // Surplus buttons are in levels but hidden, so totallevels limits the choice too: of 100
    // levels, 101 gives button 100 and 0 gives button 1. levels must not be empty.
    const int last = std::clamp<int>(totallevels, 1, std::ssize(levels));
    return *levels[std::clamp(level, 1, last) - 1];
}

Vec3 LController::standingPlace(int level) const {
    return {Vec2(buttonOf(level).find("Lev_No")->position()), walkerDepth};
}

void LController::moveCameraTo(float worldX) {
    // The place is set in world space, but MinVal and MaxVal are limits in the parent's space, so
    // the clamp is a second step.
    levelCam->setX(worldX);
    levelCam->localPosition.x = std::clamp(levelCam->localPosition.x, MinVal, MaxVal);
}

void LController::StandOnLevel(int no) {
    moveCameraTo(buttonOf(no).position().x);
    // Once the last level is won, currentLevel exceeds totallevels and there is nothing to hop to.
    // With level 6 won, the walker goes from 6 to 7.
    const bool hops = isnextClicked && WinningConditions::Maxlevelplayed && !ChallengeMode && currentLevel > 1 &&
                      currentLevel <= totallevels;
    MoveIcon(*MovingIcon1, hops ? currentLevel - 1 : currentLevel, currentLevel, hops);
    // Must be cleared before the next CheckLocks: moveIconPos runs it while Maxlevelplayed is
    // still set, and isBeyond would otherwise keep the new level locked.
    isnextClicked = false;
    if (hops) {
        walk_.begin();
        return;
    }
    WinningConditions::Maxlevelplayed = false;
    buttonOf(currentLevel).get<LoadThisLevel>()->CheckLocks();
}

void LController::MoveIcon(Object& fc, int frm_no, int to_lno, bool isnewlevel) {
    const Vec3 from = standingPlace(frm_no);
    fc.setPosition(from);
    if (!isnewlevel) {
        GSConfig::CheckAchievments();
        return;
    }
    const Vec3 to = standingPlace(to_lno);
    const Vec3 halfway{Vec2(from + to) / 2.f, hopDepth};
    tween::along(fc, {from, halfway, to}, 1.5f).ease(Ease::OutSine);
    // The hop takes 1.5 seconds, so the walker rests for half a second before the level opens.
    after(2, &LController::moveIconPos);
}

void LController::MoveIcon_2(Object& fc, int frm_no, int to_lno) {
    fc.setPosition(standingPlace(frm_no));
    tween::moveTo(fc, axes(Vec2(standingPlace(to_lno))), 2).delay(1).ease(Ease::OutSine);
}

void LController::moveIconPos() {
    currentLevel = StoreManager::unlockedLevel();
    Object& button = buttonOf(currentLevel);
    tween::scaleFrom(button, {1.5f, 1.5f}, 0.3f).ease(Ease::OutCirc);
    button.get<LoadThisLevel>()->CheckLocks();
    after(0.5f, &LController::showTargetPopup);
    GSConfig::CheckAchievments();
}

void LController::showTargetPopup() {
    KovoLevelParserXML::currentLevel = LoadThisLevel::lvlnum = currentLevel;
    TargetBoard::obj->ShowElements(currentLevel);
    // Lets the buttons accept taps again, now that the popup for the new level has been asked for.
    WinningConditions::Maxlevelplayed = false;
    walk_.end();
}

// The notice of a new power, and the pages that have cameras of their own, such as the exit page and the help, cover
// the map without switching its drag off.
bool LController::pressIsOnCover() const {
    // Tests only the step in which the press begins. onUpdate then lets go of the drag, and
    // DragGlide needs a new press to start another, so the rest of that hold does not drag the
    // map.
    const Pointer& pointer = input::pointer();
    const Object* pressed = pointer.pressed ? input::objectAt(pointer.position) : nullptr;
    if (!pressed) return false;
    const TargetBoard& overlay = *TargetBoard::obj;
    return overlay.blackbg->isShown() ||
           (pressed->layer() != object().layer() && pressed->layer() != overlay.object().layer());
}

void LController::onUpdate() {
    // The request waits until the walker is shown and buttons are listening, then is cleared so
    // that it runs once.
    if (unlockLvlsWithFB && MovingIcon1->isShown() && lvlUnlockSetupEvent.hasSubscribers()) {
        callLvlUnlockData();
        unlockLvlsWithFB = false;
        log::debug("---- call to lvl unlock data ------");
    }
    if (lcpause || !isEnabled || pressIsOnCover()) {
        drag_.letGo();
        return;
    }
    const float offset = drag_.step();
    if (DragGlide::cancelsTap(offset)) directClick = false;
    levelCam->localPosition.x = std::clamp(levelCam->localPosition.x - offset, MinVal, MaxVal);
}

void LsCam::onCreate() {
    tween::moveTo(*Cloud1, {.y = -10}).delay(1);
    // The camera switch hangs on the second cloud, which finishes 2.2 seconds after the start.
    // LController must already exist, since ShowPieces is called on it below.
    tween::moveTo(*Cloud2, {.y = 12}, 1.2f).delay(1).then(*this, &LsCam::CamAnim2);
    for (const Ref<Object>& cloud : {Cloud1, Cloud2}) tween::fadeTo(*cloud, 1).delay(1);
    LController::obj->ShowPieces();
}

void LsCam::CamAnim2() {
    if (cam1) cam1->setActive(false);
    if (cam2) cam2->setActive(true);
}

}  // namespace tarnwick
