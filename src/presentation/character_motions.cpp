/*
 * Drives characters built from ButtonAnims parts, a breathing and blinking map character, and two
 * pets that alternate. The motions are loops of callbacks: a tween's completion or a timer calls
 * the next method, which sets up the one after. The pets share static state: AnimDone hides both,
 * and a timed call later shows the one that `num` selects.
 */
#include "presentation/character_motions.h"

#include <algorithm>

#include "platform/tween/tween.h"
#include "presentation/button_anims.h"
#include "presentation/sound_player.h"

namespace tarnwick {
namespace {

constexpr float halfBreath = 0.5f;
constexpr int backgroundCount = 8;
constexpr float petsRest = 4;
constexpr int petSound = 0;

// Inactive children are skipped with everything below them, so the result depends on what is
// active at the time of the call.
void gatherParts(const Object& object, std::vector<Ref<ButtonAnims>>& parts) {
    for (const auto& component : object.components())
        if (auto* part = dynamic_cast<ButtonAnims*>(component.get())) parts.emplace_back(part);
    for (const auto& child : object.ownedChildren())
        if (child->activeSelf()) gatherParts(*child, parts);
}

}  // namespace

void PartBuiltCharacter::collectParts() {
    CharacterParts.clear();
    gatherParts(object(), CharacterParts);
}

void PartBuiltCharacter::StartAnimation() {
    for (const auto& part : CharacterParts) start(part->StartAnim(0));
}

void PartBuiltCharacter::StopAnimation() {
    for (const auto& part : CharacterParts) part->StopAnim();
}

void CharacterLevelComplete::StartAnimation() {
    collectParts();
    PartBuiltCharacter::StartAnimation();
}

void LS_CharAnim::onStart() {
    PlayAnim2();
    after(1, &LS_CharAnim::EyeBlink);
}

void LS_CharAnim::PlayAnim() {
    tween::scaleTo(object(), {.y = y2}, halfBreath).linear().then(*this, &LS_CharAnim::PlayAnim2);
}

void LS_CharAnim::PlayAnim2() {
    tween::scaleTo(object(), {.y = y1}, halfBreath).linear().then(*this, &LS_CharAnim::PlayAnim);
}

void LS_CharAnim::EyeBlink() {
    Char->setEnabled(false);
    after(2, &LS_CharAnim::EyeBlinkPlay);
}

void LS_CharAnim::EyeBlinkPlay() {
    Char->setEnabled(true);
    after(1, &LS_CharAnim::EyeBlink);
}

void PetAnimation::onStart() {
    obj = this;
    Pet_Two->setEnabled(false);
    // Bgindex is a reference to shared state, so the clamp outlasts this object. An index that
    // matches no picture switches all of them off.
    Bgindex = std::min(Bgindex, backgroundCount);
    for (int number = 1; const auto& picture : Bgs) picture->setActive(number++ == Bgindex);
}

void PetAnimation::HidePet() {
    Pet_One->setEnabled(false);
    Pet_Two->setEnabled(false);
    after(petsRest, &PetAnimation::ShowPetAnim);
}

void PetAnimation::ShowPetAnim() {
    RPlayer::PlaySource3Clip(petSound);
    (AfterAnimation::num == 1 ? Pet_One : Pet_Two)->setEnabled(true);
}

void AfterAnimation::AnimDone() {
    if (PetAnimation::obj) PetAnimation::obj->HidePet();
    // ShowPetAnim reads `num` only after the rest, so it sees the new value: when pet 1 finishes,
    // `num` becomes 2 and Pet_Two comes next.
    num = num == 1 ? 2 : 1;
}

}  // namespace tarnwick
