/*
 * Drives the icon decorations with tweens and timers. Most motions keep themselves going: a
 * looping tween, a repeating task, or a step that schedules its own successor. The scrolling
 * picture is instead placed afresh at each fixed update.
 */
#include "presentation/icon_motions.h"

#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "platform/tween/tween.h"

namespace tarnwick {

void PictureCycle::cycle(const std::vector<Sprite>& pictures, std::size_t count, float interval) {
    // The list is captured by reference and must outlive the repeating task. The callers pass a
    // member of their own component.
    every(interval, interval, [this, &pictures, count] { changeTexture(pictures, count); });
}

void PictureCycle::changeTexture(const std::vector<Sprite>& pictures, std::size_t count) {
    // With 3 pictures and a count of 4, index 3 changes nothing, so the third picture stays up for
    // two turns.
    if (textureCount < pictures.size()) object().get<SpriteRenderer>()->sprite = pictures[textureCount];
    textureCount = (textureCount + 1) % count;
}

void type1Script::onStart() {
    slideArrow();
    cycle(type1SpirteList, 4, 1.2f);
}

void type1Script::arrowInitialPos() {
    arrowImg->setX(1.08f);
    slideArrow();
}

void type1Script::slideArrow() {
    tween::moveTo(*arrowImg, {.x = 0.9f}, 0.6f).linear().loop();
}

void type2script::flipTo(float height) {
    constexpr float flipSpeed = 0.6f;
    tween::scaleTo(object(), {.y = height}, 0.5f).linear();
    // The scaling takes 0.5 seconds and the next begins after 0.6, which leaves a rest of 0.1. 1 -
    // height alternates between 0 and 1.
    after(flipSpeed, [this, height] { flipTo(1 - height); });
}

void type3Script::onStart() {
    posX = object().position().x;
    posY = object().position().y - 0.9f;
    tween::scaleTo(*MGIcon, {0.7f, 0.7f}, 0.5f).linear().then(*this, [this] {
        tween::scaleTo(*MGIcon, {1, 1}, 0.5f).linear().pingPong();
    });
    runSide(0);
}

void type3Script::runSide(std::size_t side) {
    struct Side {
        Axes first, second;
        float time;
    };
    // The corners are measured from the position stored at the start: with posX at 2, left is 0.82
    // and right is 3.13.
    const Axes left{.x = posX - 1.18f}, right{.x = posX + 1.13f}, low{.y = posY + 0.48f}, high{.y = posY + 1.25f};
    constexpr float sparkMoveSpeed = 1;  // Seconds for a long side.
    const Side sides[]{{left, right, sparkMoveSpeed},
                       {low, low, sparkMoveSpeed / 2},
                       {right, left, sparkMoveSpeed},
                       {high, high, sparkMoveSpeed / 2}};

    // side counts on without end and the remainder wraps it, so side 4 is side 0 again.
    const Side& now = sides[side % std::size(sides)];
    tween::moveTo(*type3Spark1, now.first, now.time).linear();
    // Both sparks take the same time for a side, so the second one's end starts the next side for
    // both.
    tween::moveTo(*type3Spark2, now.second, now.time).linear().then(*this, [this, side] { runSide(side + 1); });
}

void HoverEffect::show(const Sprite& picture) {
    if (picture) object().get<SpriteRenderer>()->sprite = picture;
}

void ArrowPanelAnimation::onFixedUpdate() {
    // The offset is worked out from the scene's time, not added up: at speed 0.5, 4 seconds give
    // 2.
    const float offset = static_cast<float>(sceneTime()) * AnimationSpeed;
    Vec2& scroll = object().get<SpriteRenderer>()->textureOffset;
    if (front)
        scroll.y = backward ? -offset : offset;
    else
        scroll.x = ToLeft ? -offset : offset;
}

}  // namespace tarnwick
