/*
 * Sets the level's characters moving by writing one integer to an Animator. The monkey answers
 * play events directly. The second mascot is told which act to begin, and the handlers for a
 * clip's end put him back to Idle. The guard reacts to each hit as it lands, and takes his mood
 * from his remaining health when the board comes to rest, until he is freed and StopAnimating
 * holds that back.
 */
#include "level/mascots.h"

#include "platform/random.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/engine/board/board_cell.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/play_events.h"

namespace tarnwick {
namespace {

constexpr int chatterSound = 0;

// On a rescue level this slides the mascot 45 along x in a tenth of a second; elsewhere it leaves
// him in place.
void makeWayForGuard(Object& mascot) {
    if (KovoLevelParserXML::isanimalRescueGame)
        tween::moveTo(mascot, axes(mascot.localPosition + Vec3{45, 0, 0}), 0.1f);
}

}  // namespace

void monkeyAnims::onCreate() {
    obj = this;
    anim = object().get<Animator>();
    makeWayForGuard(object());
    played<play::ComboEnded>().subscribe(*this, [this](const play::ComboEnded& combo) {
        if (combo.praised)
            helloAnim();
        else
            randomSmiles();
    });
    played<play::SwapTried>().subscribe(*this, [this](const play::SwapTried&) { idle1anim(); });
    played<play::MoveMade>().subscribe(*this, [this](const play::MoveMade&) { smileanim(); });
    played<play::BonusSpecialMade>().subscribe(*this, [this](const play::BonusSpecialMade&) { smileanim(); });
    played<play::SwapRefused>().subscribe(*this, [this](const play::SwapRefused&) { idle2anim(); });
    played<play::HintShown>().subscribe(*this, [this](const play::HintShown&) { helloAnim(); });
    played<play::HintUnheeded>().subscribe(*this, [this](const play::HintUnheeded&) { randomCries(); });
}

void monkeyAnims::show(Mood mood) {
    anim->setInteger(parameter, mood);
}

void monkeyAnims::randomCries() {
    show(randomOf(criesNum));
}

void monkeyAnims::randomSmiles() {
    // Repeated entries weight the draw: of the nine, four are Idle2, three Hello and two Smile.
    show(randomOf(smileNum));
}

void PobbincharAnim::onCreate() {
    anim = object().get<Animator>();
    makeWayForGuard(object());
}

void PobbincharAnim::show(Act act) {
    anim->setInteger(parameter, act);
}

// The handlers for a clip's end call show directly, so `no` still names the last act once he is
// back to Idle.
void PobbincharAnim::begin(Act act) {
    no = act;
    show(act);
}

void PobbincharAnim::RandomAnim() {
    // The acts are listed by name because the numbers in Act have gaps, so a random number from a
    // range could miss them all.
    static constexpr std::array acts{Clap, Watch, Hello};
    begin(randomOf(acts));
}

void PobbincharAnim::HintClip() {
    static constexpr std::array acts{Hint, Hello};
    begin(randomOf(acts));
}

void PobbincharAnim::MoonWalk() {
    RPlayer::PlaySource4Clip(chatterSound);
    begin(MoonWalking);
}

void PobbincharAnim::JumpAndClap() {
    RPlayer::PlaySource4Clip(chatterSound);
    begin(JumpClap);
}

void PobbincharAnim::MoonWalkEnded() {
    show(Idle);
    tween::moveTo(object(), {.x = 5}, 0.5f);
}

void FoxAnimss::onStart() {
    mee = this;
    played<play::BoardAtRest>().subscribe(*this, [this](const play::BoardAtRest&) {
        if (KovoLevelParserXML::isanimalRescueGame) changeAnim();
    });
    played<play::CreatureHit>().subscribe(*this, [this](const play::CreatureHit& hit) {
        // The bands differ from those in changeAnim: 45 left shows Hit2, 25 shows Hit3, and 20 or
        // less leaves the pose as it is.
        if (hit.health > 30)
            hittype2();
        else if (hit.health > 20)
            hittype3();
    });
    played<play::CreatureFreed>().subscribe(*this, [this](const play::CreatureFreed&) {
        // Set before the fall, so that a later BoardAtRest no longer picks a mood.
        StopAnimating = true;
        DieAnim();
    });
    happyAnim();
    dognew->setActive(false);
    cap->setActive(false);
}

void FoxAnimss::show(Mood mood) {
    if (auto* animator = object().get<Animator>()) animator->setInteger(parameter, mood);
}

void FoxAnimss::changeAnim() {
    if (StopAnimating) return;
    const auto health = Board::foxNumhealth;
    // Each limit belongs to the band below it: 70 is Idle, 50 is Hit1, 30 is Hit2, and 0 changes
    // nothing.
    if (health > 70)
        happyAnim();
    else if (health > 50)
        idleAnim();
    else if (health > 30)
        hittype1();
    else if (health > 0)
        hittype2();
}

void FoxAnimss::DieAnim() {
    figure->setActive(false);
    dognew->setActive(true);
    cap->setActive(true);
    // The moves are delayed but the turns are not, so the bear and his cap begin to tilt before
    // they drop.
    tween::moveLocalTo(*dognew, {.y = -2, .z = 11}, 2).delay(0.5f);
    tween::rotateTo(*dognew, {.z = -15}).linear();
    tween::moveLocalTo(*cap, {.y = -0.66f, .z = -57}, 3).delay(0.8f);
    tween::rotateTo(*cap, {.z = 340}).linear();
}

void RescueObject::RescueEnd() {
    object().get<Animator>()->setEnabled(false);
    after(2, &RescueObject::PlayAfter);
}

void RescueObject::PlayAfter() {
    object().get<Animator>()->setEnabled(true);
}

}  // namespace tarnwick
