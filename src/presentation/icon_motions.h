#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

// Decorations for icons.
namespace tarnwick {

// Shows its pictures in turn on its object, beginning with the second.
class PictureCycle : public Component {
protected:
    void cycle(const std::vector<Sprite>& pictures, std::size_t count, float interval);

private:
    void changeTexture(const std::vector<Sprite>& pictures, std::size_t count);

    std::size_t textureCount = 1;
};

// Four pictures in turn, and an arrow that slides again and again.
class type1Script : public PictureCycle {
public:
    Ref<Object> arrowImg;
    std::vector<Sprite> type1SpirteList;

    void arrowInitialPos();

private:
    void onStart() override;
    void slideArrow();
};

// Flips shut and open.
class type2script : public Component {
private:
    void onStart() override { flipTo(0); }
    void flipTo(float height);
};

// A pulsing icon, with two sparks that run round it in opposite directions.
class type3Script : public Component {
public:
    Ref<Object> type3Spark1, type3Spark2, MGIcon;

private:
    void onStart() override;
    void runSide(std::size_t side);

    float posX = 0;
    float posY = 0;
};

// Five pictures in quick turn.
class type4Script : public PictureCycle {
public:
    std::vector<Sprite> type4SpirteList;

private:
    void onStart() override { cycle(type4SpirteList, 5, 0.5f); }
};

// Shows another picture while the pointer is over its object.
class HoverEffect : public Component {
public:
    Sprite NormalTexxture, HoverTexture;

private:
    void onPointerOver() override { show(HoverTexture); }
    void onPointerExit() override { show(NormalTexxture); }
    void show(const Sprite& picture);
};

// Scrolls its object's picture within its frame: sideways, or up and down when `front`.
class ArrowPanelAnimation : public Component {
public:
    float AnimationSpeed = 1;
    bool ToLeft = false;
    bool backward = false;
    bool front = false;

private:
    void onFixedUpdate() override;
};

}  // namespace tarnwick
