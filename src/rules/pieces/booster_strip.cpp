/*
 * Runs the row of power buttons and its popups. When the strip is created it locks each power,
 * then opens the earned ones, and each change of a power's state lays the row out again. Slots and
 * flags are found by a power's index, while the buy box's pictures and names go by place in
 * earnedPowers, so the two orders must not be mixed. The lollipop's swing starts in the strip and
 * ends in AnimFalse, which reaches back through the strip's static obj.
 */
#include "rules/pieces/booster_strip.h"

#include <algorithm>

#include "platform/tween/animator.h"
#include "platform/tween/tween.h"
#include "rules/engine/game_manager/game_manager.h"

namespace tarnwick {
namespace {

constexpr float lockedIconOpacity = 0.3f;
constexpr float lollipopGrowTime = 0.5f;

}  // namespace

bool& BoosterStrip::enableFlag(Power power) {
    // The order here must be that of indexOf, or a power would switch another one's flag.
    const std::array flags{&LolyPopEnabled,   &MagicStickEnabled, &RocketHEnabled,   &RocketVEnabled,
                           &ChacoPlusEnabled, &FreeSwitchEnabled, &ChacoGridEnabled, &ColorChangerEnabled};
    return *flags[indexOf(power)];
}

void BoosterStrip::onCreate() {
    obj = this;
    // The flags last for the whole run, not for one level, so they are cleared before the earned
    // powers are set.
    for (const Power power : allPowers) setPowerEnabled(power, false);
    enableEarnedPowers();

    lolipopanim->setActive(false);
    HiLightDownToNorm();
    buyConformBox->setActive(false);
    HideConformBoosters();
}

void BoosterStrip::enableEarnedPowers() {
    const PowerPurse& purse = levelPurse();
    for (const EarnedPower& earned : earnedPowers) {
        // The level itself must have been passed: with afterLevel 5, an unlockedLevel of 5 is not
        // enough and 6 is.
        const bool reached = purse.unlockedLevel > earned.afterLevel;
        if (reached && purse.noteEarned) purse.noteEarned(earned);
        // A challenge opens all the powers in earnedPowers, but those not yet reached are not
        // noted as earned.
        if (reached || purse.challenge) setPowerEnabled(earned.power, true);
    }
}

void BoosterStrip::setPowerEnabled(Power power, bool on) {
    enableFlag(power) = on;
    const Slot& slot = slots[indexOf(power)];
    slot.disabledBackground->setActive(!on);
    slot.numberBadge->setActive(on);
    tween::fadeTo(*slot.icon, on ? 1 : lockedIconOpacity);

    // A power that cannot be earned is not shown locked, but left out.
    slot.button->setActive(on || earnedIndexOf(power));
    // Showing or hiding a button changes how many share the row, so the layout follows at once.
    spreadButtons();
}

void BoosterStrip::spreadButtons() {
    std::vector<Object*> shown = slots.front().button->parent()->children();
    std::erase_if(shown, [](const Object* button) { return !button->activeSelf(); });

    // With a rowWidth of 10 and five buttons, the pitch is 2 and the middles fall at -4, -2, 0, 2
    // and 4. At least one button must be shown, as the count is a divisor.
    const auto count = static_cast<float>(shown.size());
    const float pitch = rowWidth / count;
    float x = (pitch - rowWidth) / 2;
    for (Object* button : shown) {
        button->localPosition.x = x;
        // Buttons keep full size until more are shown than earnedPowers has entries; with twice as
        // many they shrink to half.
        button->setScale(std::min(1.f, static_cast<float>(earnedPowers.size()) / count));
        x += pitch;
    }
}

void BoosterStrip::HiLightIcon(std::string_view pwr) {
    if (const std::optional<Power> power = powerNamed(pwr)) slots[indexOf(*power)].highlight->setActive(true);
}

void BoosterStrip::HiLightDownToNorm() {
    for (const Slot& slot : slots) slot.highlight->setActive(false);
}

void BoosterStrip::swingLollipop(Vec3 world) {
    // A growth still running from the last swing would fight the scale that is reset below.
    tween::stop(*lolipopanim);
    lolipopanim->setActive(true);
    lolipopanim->localScale = Vec3{1};
    lolipopanim->setPosition(world);
    tween::scaleTo(*lolipopanim, {2, 2}, lollipopGrowTime);
    // The end of an earlier swing must not hide this one.
    lolipopanim->getInChildren<AnimFalse>()->cancelCalls();
    lolipopanim->getInChildren<Animator>()->play("Swing");
}

void BoosterStrip::ShowPurchaseConform(int no) {
    ShowConformBooster(no);
    buyConformBox->setActive(true);
    buyBox_.open();
}

void BoosterStrip::HidePurchaseConform() {
    buyBox_.close();
    buyConformBox->setActive(false);
}

void BoosterStrip::closePopups() {
    if (BoosterLockPopup::Obj->object().activeSelf()) BoosterLockPopup::Obj->HideBoosterLockpopup();
    // Without this return, closing the lock popup alone would also clear the selected power.
    if (!buyConformBox->activeSelf()) return;
    Extrapack_btns::ClearPurchases();
    HidePurchaseConform();
}

void BoosterStrip::ShowConformBooster(int no) {
    HideConformBoosters();
    for (std::size_t i = 0; i < earnedPowers.size(); ++i) {
        // The index found here picks the picture and the name too. A number that matches no entry,
        // such as plainBuyBox, shows no picture.
        if (earnedPowers[i].buyBox != no) continue;
        displayBoxes()[i]->setActive(true);
        boostername->text = Extrapack_btns::powerupnames[i];
        boostercost->text = "Cost :" + std::to_string(packPriceOf(earnedPowers[i].power));
        Discription->text = earnedPowers[i].description;
    }
    const PowerPurse& purse = levelPurse();
    availablecoins->text = "Available :" + std::to_string(purse.coins ? purse.coins() : 0);
}

void BoosterStrip::HideConformBoosters() {
    for (const Ref<Object>& box : displayBoxes()) box->setActive(false);
}

// The order must be that of earnedPowers and of Extrapack_btns::powerupnames, since one index
// serves all three.
std::array<Ref<Object>, earnedPowers.size()> BoosterStrip::displayBoxes() const {
    return {disp_bx_loly, disp_bx_chacoplus, disp_bx_grid, disp_bx_magic, disp_bx_freeswitch};
}

void BoosterLockPopup::onCreate() {
    Obj = this;
    ClearAllBooster();
    object().setActive(false);
}

void BoosterLockPopup::ShowBoosterLockpopup(std::size_t no, std::string bsname, int lno) {
    if (GameManager::helpIsShowing) return;
    object().setActive(true);
    ClearAllBooster();
    // Pictures are hidden first, so that only this one shows; `at` throws on a number beyond the
    // array.
    LockBooster.at(no)->setActive(true);
    BoosterName->text = std::move(bsname);
    UnlockText->text = "Unlocks After Level " + std::to_string(lno);
    modal_.open();
}

void BoosterLockPopup::HideBoosterLockpopup() {
    object().setActive(false);
    modal_.close();
}

void BoosterLockPopup::ClearAllBooster() {
    for (const Ref<Object>& picture : LockBooster) picture->setActive(false);
}

void AnimFalse::CheckLastFrame() {
    Object& lollipop = *BoosterStrip::obj->lolipopanim;
    Object& burst = instantiate(BoosterStrip::obj->lolipopanimeffect, lollipop.position());
    burst.setActive(true);
    burst.destroyAfter(4);
    tween::shakePosition(*GamePlayCam, {0.5f, 0.5f, 0}, 0.5f);
    tween::scaleTo(lollipop, {1, 1}, 2.2f).delay(1);
    after(0.2f, &AnimFalse::activessfalse);
}

}  // namespace tarnwick
