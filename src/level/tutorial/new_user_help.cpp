#include "level/tutorial/new_user_help.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/time/clock.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/level_pages.h"
#include "rules/engine/play_events.h"
#include "rules/pieces/booster_strip.h"
#include "rules/pieces/colour_ball.h"

namespace tarnwick {
namespace {

// A run starts for a help number and, when that is 1, for a level.
struct Run {
    int showhelp;
    int level;
    int firstStep;
    bool clicks = false;
};

constexpr Run runs[]{
    {1, 1, 0, true},  {1, 2, 42, true},  {1, 3, 7, true}, {1, 4, 38},  {1, 5, 12, true}, {1, 6, 17},
    {1, 7, 16, true}, {1, 10, 18, true}, {1, 18, 19},     {1, 27, 20}, {1, 105, 36},     {2, 0, 26},
    {3, 0, 33},       {4, 0, 34},        {5, 0, 35},      {6, 0, 36},
};

constexpr std::array lastSteps{1, 7, 11, 17, 19, 21, 23, 25};

const Run* runOfThisLevel() {
    if (!KovoLevelParserXML::Dummies_ShowHelp) return nullptr;  // The player has pressed "skip".
    const auto found = std::ranges::find_if(runs, [](const Run& run) {
        return run.showhelp == KovoLevelParserXML::currentLevelVo.showhelp &&
               (run.showhelp > 1 || run.level == KovoLevelParserXML::currentLevel);
    });
    return found == std::end(runs) ? nullptr : found;
}

void shrinkAway(Object* object, float delay) {
    if (object) tween::scaleTo(*object, {0, 0}, 0.4f).delay(delay).ease(Ease::InBack);
}

}  // namespace

void NewUserHelp::onStart() {
    const Run* run = runOfThisLevel();
    GameManager::helpIsShowing = run != nullptr;
    CurrenthelpNumber = run ? run->firstStep : idle;
    if (!run) return;
    if (run->showhelp == 4) log::debug("showhelp NO:={}", run->showhelp);
    if (run->showhelp == 5) log::debug("<<<< BOMB LEVEL HELP START >>>>");
    if (run->clicks) RPlayer::PlayClip(0);
    start(begin());
}

void NewUserHelp::onDestroy() {
    GameManager::helpIsShowing = false;
}

// The target popup and then a help page may pause the game first, with a gap between them that is not the end.
Routine NewUserHelp::begin() {
    constexpr float longestGap = 0.55f;
    co_await seconds(1);
    for (float quiet = 0; quiet < longestGap;) {
        co_await nextFrame();
        quiet = GameManager::gamePaused ? 0 : quiet + deltaTime();
    }
    ButtonsHandler::mee->callnewmessage();
}

void ButtonsHandler::onCreate() {
    mee = this;
    // The board has settled under a step: the next follows, a little later after the last swap of all.
    played<play::ReadyForInstruction>().subscribe(*this, [this](const play::ReadyForInstruction&) {
        after(NewUserHelp::CurrenthelpNumber == 45 ? 0.8f : 0.4f, &ButtonsHandler::callnewmessage);
    });
}

void ButtonsHandler::onStart() {
    Moparent = NewUserHelp::mee->messageObject.at(1)->parent();
}

void ButtonsHandler::onPointerTap() {
    if (object().name != "okBtn" || pressed_.pending()) return;
    ask(levelPages.pauseAMoment);
    const bool first = NewUserHelp::CurrenthelpNumber == 0;
    pressed_ = after(first ? 0.5f : 0.6f, &ButtonsHandler::callnewmessage);
    after(first ? 0.6f : 0.5f, &ButtonsHandler::okBtnClickEvent);
    shrinkProps();
    tween::punchScale(object(), {0.3f, 0.3f}, 0.3f);
}

void ButtonsHandler::shrinkProps() {
    const NewUserHelp& help = *NewUserHelp::mee;
    shrinkAway(help.arrowdirection.get(), 0.2f);
    shrinkAway(help.messagebox.get(), 0.2f);
    shrinkAway(Moparent.get(), 0.2f);
    shrinkAway(&object(), 0);
    help.frame1->setActive(false);
    // A power that the step lit stays lit only if the player has chosen it.
    if (const auto power = std::exchange(litPower_, std::nullopt); power && !Extrapack_btns::isSelected(*power))
        BoosterStrip::obj->HiLightDownToNorm();
}

void ButtonsHandler::okBtnClickEvent() {
    int& number = NewUserHelp::CurrenthelpNumber;
    if (std::ranges::count(lastSteps, number) > 0) {
        GameManager::mee->transparentBg->setActive(false);
        number = NewUserHelp::idle;
    } else if (number != NewUserHelp::idle) {
        log::debug("increase Help Number{}", ++number);
    }
}

void ButtonsHandler::endRun() {
    // A closing step has cleared the flag, though it is still on screen.
    if (!GameManager::helpIsShowing && !GameManager::mee->transparentBg->activeSelf()) return;
    cancelCalls();
    shrinkProps();
    NewUserHelp::CurrenthelpNumber = NewUserHelp::idle;
    callnewmessage();
}

// Whichever move the player makes, the props get out of its way at once, and the next step waits for the board.
Routine ButtonsHandler::awaitMove() {
    GameManager& gm = *GameManager::mee;
    for (const int movesBefore = gm.moves; gm.moves == movesBefore && gm.gameState == GameState::GameActive;)
        co_await nextFrame();
    stopArrowLoop();
    shrinkProps();
    lowerEverything();
    gm.transparentBg->setActive(false);

    do {
        co_await seconds(0.2f);
    } while (gm.gameState == GameState::GameActive && (!BoardRelay::isStabled || SpecialFive::BoardShouldNotStable));
    okBtnClickEvent();
    gm.callToNextInstruction();
}

}  // namespace tarnwick
