#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace tarnwick {

class Label;

// Praises a long cascade or a colour ball's move.
class ComboPopUp : public Component {
public:
    static inline Ref<ComboPopUp> obj;
    static inline bool& IsColorBombUsed = perLevel(false);

    std::vector<Template> skin;
    Ref<Object> comboObj;  // The praise on screen.

    // Replaces the praise on screen with the one, if any, that a combo of this length earns.
    void displayCombo(int num);

private:
    void onStart() override { obj = this; }
};

// A cell's score label.
class HUDPopUp : public Component {
public:
    Ref<Label> myLabel;
    Vec3 showSize{1};
    Vec3 hideSize{0};

    void display(int score);

private:
    void onCreate() override;

    Task hiding_;
};

// Makes the sign that no move is left pop up, each time that it comes out of its pool.
class NoMoreMoves : public Component {
    void onEnable() override;
};

}  // namespace tarnwick
