/*
 * Stages the entrance of the level-start popup. Hiding stops the running tweens and puts the parts
 * back in their starting poses; starting begins with that same reset, so it can be called again
 * while an entrance is still running. The boards slide in from the left while the parts in a table
 * grow from nothing, each after its own delay. PlayAhead watches the play button's scale to hold
 * an early press and deliver it later.
 */
#include "shell/map/target_page.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "presentation/modal_stack.h"

namespace tarnwick {
namespace {

constexpr float offLeft = -10;
constexpr float board2EntryY = 3.2f;
constexpr float partTime = 0.5f;

struct PopIn {
    Ref<Object> TargetPage::*part;
    float delay;
    float scale = 1;
};

// Delays count from startPageAnimation. With partTime at 0.5, PlayBtn starts growing at 1.1 and is
// full at 1.6; the last three parts are full at 1.8.
constexpr PopIn popIns[]{
    {&TargetPage::back1, 0.5f},
    {&TargetPage::ColorBomb, 0.5f, TargetPage::scalval},
    {&TargetPage::back2, 0.6f},
    {&TargetPage::Hpower, 0.7f, TargetPage::scalval},
    {&TargetPage::Vpower, 0.9f, TargetPage::scalval},
    {&TargetPage::PlayBtn, 1.1f},
    {&TargetPage::FbBtn, 1.3f},
    {&TargetPage::InviteBtn, 1.3f},
    {&TargetPage::TrClose, 1.3f},
};

}  // namespace

void TargetPage::onCreate() {
    obj = this;
    HidePageAnimation();
}

// A pop-in that is still running is stopped, or its later parts would appear over the bare map.
void TargetPage::HidePageAnimation() {
    // A press still held from this showing would otherwise go off when the button grows in the
    // next one.
    if (PlayAhead* ahead = Board1 ? Board1->get<PlayAhead>() : nullptr) ahead->forget();
    for (const PopIn& each : popIns) {
        const Ref<Object>& part = this->*each.part;
        if (!part) continue;
        tween::stop(*part);
        part->setScale(0);
    }
    for (const Ref<Object>& part : {Board1, Board2, InviteBtn}) {
        if (!part) continue;
        tween::stop(*part);
        part->localPosition.x = offLeft;
    }
    Board2->localPosition.y = board2EntryY;
}

void TargetPage::startPageAnimation() {
    HidePageAnimation();
    Board1->setActive(true);
    tween::moveLocalTo(*Board1, {.x = 0}, partTime);
    tween::moveLocalTo(*Board2, {0, board2EntryY}, partTime);
    // Starts at 0.3, while the slide that ends at 0.5 is still running, so the board begins to
    // drop before it has fully arrived.
    tween::moveLocalTo(*Board2, {0, board2RestY}, partTime).delay(0.3f);
    for (const PopIn& each : popIns)
        if (const Ref<Object>& part = this->*each.part)
            tween::scaleTo(*part, {each.scale, each.scale}, partTime).delay(each.delay);
}

// As good as come: most of the way grown.
constexpr float cameFrom = 0.9f;

void PlayAhead::onPointerDown() {
    const Object& play = *TargetPage::obj->PlayBtn;
    if (play.localScale.x >= cameFrom) return;
    const Vec2 world = Camera::main()->screenToWorld(input::pointer().position);
    if (restArea.contains(Vec2(object().toLocal({world, 0})))) waiting_ = true;
}

void PlayAhead::onUpdate() {
    if (!waiting_ || TargetPage::obj->PlayBtn->localScale.x < cameFrom) return;
    // Cleared before the press, so one early press gives exactly one press of the button.
    waiting_ = false;
    pressButtonIn(object(), "TR_Play");
}

}  // namespace tarnwick
