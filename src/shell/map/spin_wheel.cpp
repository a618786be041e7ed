/*
 * Runs the coin wheel, from the bet to the win, and slides its page in and out. spin() takes the
 * bet, plays the whole spin out at once to record the win as owed, and puts the wheel back;
 * onUpdate then repeats the same steps one at a time and pays when the wheel rests. The two runs
 * agree because advance() depends only on the rotation, the speed and the motion. Calc turns the
 * resting position into a multiplier, and SpinWheelAnim lets a running spin finish before the page
 * leaves.
 */
#include "shell/map/spin_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/storage/preferences.h"
#include "progress/store_manager.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

constexpr int mostSpinsCounted = 10;
// In degrees a step.
constexpr float topSpeed = 14;
// A spin that starts at 5 needs 52 steps to reach 14 or more, and then over 250 to run down.
constexpr float acceleration = 0.175f;
constexpr float friction = 0.0552f;

Tween popTo(Object& button, float scale) {
    return tween::scaleTo(button, {scale, scale}).ease(Ease::OutBack);
}

}  // namespace

void Spinit::stepBet(int direction) {
    // The limits are not checked here: showBet clamps at the next update, so with the default
    // limits 20 becomes 25 and then 20 again.
    if (betIsOpen()) betAmount += direction * betIncrement;
}

void Spinit::checkhours() {
    prefs().setInt(spinCountKey, 0);
}

void Spinit::initall() {
    raisemoney = true;
    // After the free spin has been used, showBet lifts this to the smallest bet.
    betAmount = 0;
    rott = Motion::AtRest;
    SpinWheel->localRotation = Vec3{0};
    showBet();
    showQuestion();
}

// The stored count decides, because the period's clock may reset it at any moment.
void Spinit::showBet() {
    // A negative stored count is taken as 0, which makes the spin free.
    spincount = std::max(prefs().getInt(spinCountKey), 0);
    betAmount = spincount == 0 ? 0 : std::clamp(betAmount, minbetamt, maxbetamt);
    BetAmount->text = spincount == 0 ? "Free" : std::to_string(betAmount);
}

void Spinit::showQuestion() {
    TotalMoney->text = std::to_string(StoreManager::SHOWCOINS());
    GetNo->text = "?";
    GetCoins->text = " ??";
}

bool Spinit::canSpin() const {
    return !isSpinning() && StoreManager::storedCoins() >= betAmount;
}

void Spinit::spin() {
    if (isSpinning() || (SpinWheelAnim::obj && SpinWheelAnim::obj->isLeaving())) return;
    // Reads the stored count again, so that the choice between free and paid does not rest on the
    // last update.
    showBet();
    const bool free = spincount == 0;
    if (free || StoreManager::CHECK_COINS_AND_DEDUCT(betAmount)) {
        if (free) object().parent()->get<Dailynew>()->NewAcheivement();
        // Kept apart from betAmount, which showBet goes on changing during the spin: once the free
        // spin is counted, it rises from 0 to the smallest bet.
        stake_ = free ? minbetamt : betAmount;
        raisemoney = false;
        // The unlocking left over from the last win would otherwise open the bet in the middle of
        // this spin.
        unlockingBet_.cancel();
        // Counts 0 to 1 and 9 to 10, and then stays at 10.
        spincount = std::min(spincount, mostSpinsCounted - 1) + 1;
        prefs().setInt(spinCountKey, spincount);
        speed = randomFloat(4, 8) + 1;
        rott = Motion::SpeedingUp;
        // Needs the speed and motion set above, or the forecast would end at once. Fractions are
        // dropped as in payOut: 1.5 times 5 gives 7.
        StoreManager::oweCoins(static_cast<int>(foreseeMultiplier() * static_cast<float>(stake_)));
    } else {
        log::debug("Too few coins for a bet of {}", betAmount);
    }
    showQuestion();
}

void Spinit::onUpdate() {
    showBet();
    if (!isSpinning()) return;
    advance();
    // Reached only in the update in which the wheel stops, so a spin is paid once.
    if (!isSpinning()) payOut();
}

// Plays the whole spin out and puts the wheel back, so that the win can be saved together with the bet.
float Spinit::foreseeMultiplier() {
    const auto before = std::tuple(SpinWheel->localRotation, speed, rott);
    while (isSpinning()) advance();
    // Measured from where the wheel's points now stand, so it must be read before the wheel is put
    // back.
    const float multiplier = Calc::obj->getvalues();
    std::tie(SpinWheel->localRotation, speed, rott) = before;
    return multiplier;
}

void Spinit::advance() {
    if (rott == Motion::SpeedingUp) {
        turn();
        speed += acceleration;
        if (speed >= topSpeed) rott = Motion::SlowingDown;
    }
    // Not an else: the step that reaches top speed also turns the wheel a second time and slows it
    // once.
    if (rott == Motion::SlowingDown) {
        turn();
        speed -= friction;
        if (speed <= 0) rott = Motion::AtRest;
    }
}

void Spinit::turn() {
    // fmod keeps the sign, so -355 less 14 becomes -9 and the angle stays within one turn.
    SpinWheel->localRotation.z = std::fmod(SpinWheel->localRotation.z - speed, 360.f);
}

void Spinit::payOut() {
    const float multimoney = Calc::obj->getvalues();
    // What is paid, in whole coins, is what is shown.
    const int win = static_cast<int>(multimoney * static_cast<float>(stake_));
    StoreManager::payOwedCoins();
    const int totalmoney = StoreManager::SHOWCOINS();
    GetCoins->text = fmt::format(" {}", win);
    GetNo->text = fmt::format("{}", multimoney);
    TotalMoney->text = std::to_string(totalmoney);
    unlockingBet_ = after(0.5f, changebet);
}

void Calc::onCreate() {
    obj = this;
    // Makes the pointer's own angle zero: with the pointer at 90 the offset is 270, and a point at
    // 100 then measures 10. It is taken once, so the pointer must not move afterwards.
    adoffset = 360 - getAngle(*Targetpoint);
}

float Calc::getAngle(const Object& trans) const {
    // Points from the object to the centre, half a turn from the usual direction; the pointer is
    // measured the same way, so this cancels out.
    const Vec3 inwards = centerpoint->position() - trans.position();
    const float degrees = std::atan2(inwards.y, inwards.x) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

float Calc::getFAngle(const Object& trans) const {
    return std::fmod(adoffset + getAngle(trans), 360.f);
}

std::size_t Calc::getLeftIndex() const {
    // The segment under the pointer is the one whose anticlockwise edge comes next: an edge at 10
    // degrees wins over one at 350, which has just passed. On a tie the later one is taken.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < refpoints.size(); ++i)
        if (getDiff(i) <= getDiff(nearest)) nearest = i;
    return nearest;
}

void SpinWheelAnim::onCreate() {
    obj = this;
    for (const Ref<Object>& button : {SpinBtn, CloseBtn}) {
        button->opacity = 0;
        button->setScale(0);
    }
}

void SpinWheelAnim::ShowSpinWheel() {
    TargetBoard::obj->ShowBlackImage();
    // A page called back on its way out would otherwise still be hidden when leave() ends.
    leaving_.cancel();
    // Not the whole page: the lights round the wheel keep blinking.
    for (const Ref<Object>& part : {Ref<Object>(object()), SpinBtn, CloseBtn}) tween::stop(*part);
    object().setActive(true);
    modal_.open();
    tween::moveLocalTo(object(), {.y = shownY}).ease(Ease::OutBack);
    for (const auto& [button, delay] : {std::pair{SpinBtn, 0.3f}, std::pair{CloseBtn, 0.4f}}) {
        popTo(*button, 1).delay(delay);
        tween::fadeTo(*button, 1).delay(delay).ease(Ease::OutBack);
    }
}

void SpinWheelAnim::HideSpinWheel() {
    // A second press while the page is leaving, or waiting for the spin, changes nothing.
    if (!isLeaving()) leaving_ = start(leave());
}

Routine SpinWheelAnim::leave() {
    if (const Spinit* wheel = object().getInChildren<Spinit>(); wheel->isSpinning()) {
        LController::lcpause = true;
        while (wheel->isSpinning()) co_await nextFrame();
        co_await seconds(0.6f);  // Time to read the win.
        LController::lcpause = false;
    }
    // The back key lets go of the page now; the modal itself closes once the page is out of sight.
    modal_.leave();
    tween::moveLocalTo(object(), {.y = hiddenY}).delay(0.4f).ease(Ease::OutBack);
    for (const auto& [button, delay] : {std::pair{SpinBtn, 0.1f}, std::pair{CloseBtn, 0.15f}}) {
        popTo(*button, 0).delay(delay);
        tween::fadeTo(*button, 0).delay(delay + 0.1f).ease(Ease::OutBack);
    }
    co_await seconds(1.1f);
    TargetBoard::obj->HideBlackImage();
    modal_.close();
    object().setActive(false);
}

}  // namespace tarnwick
