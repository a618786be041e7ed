#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace tarnwick {

// One cell's share of the board's frame. It has nine parts, children found by name, and starts with none shown.
class BorderController : public Component {
public:
    Ref<Object> top_left_curve, top_right_curve, bottom_left_curve, bottom_right_curve;
    Ref<Object> boader_top, boader_right, boader_down, boader_left;
    Ref<Object> BoarderBox;

    void hideAll();
    void showTopLeftCurve() { top_left_curve->setActive(true); }
    void showTopRightCurve() { top_right_curve->setActive(true); }
    void showBottomLeftCurve() { bottom_left_curve->setActive(true); }
    void showBottomRightCurve() { bottom_right_curve->setActive(true); }
    void ShowTop() { boader_top->setActive(true); }
    void ShowRight() { boader_right->setActive(true); }
    void ShowDown() { boader_down->setActive(true); }
    void ShowLeft() { boader_left->setActive(true); }
    void RemoveUp() { boader_top->setActive(false); }
    void RemoveRight() { boader_right->setActive(false); }
    void RemoveDown() { boader_down->setActive(false); }
    void RemoveLeft() { boader_left->setActive(false); }
    void ShowBox() { BoarderBox->setActive(true); }

private:
    void onCreate() override;
};

// The level's background. It shows the picture that the level asks for, when it has one of that number.
class BoarderPannel : public Component {
public:
    std::vector<Sprite> pannels;

private:
    void onStart() override;
};

}  // namespace tarnwick
