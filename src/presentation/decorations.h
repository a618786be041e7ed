#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

// Decorations that turn, travel, swing and pulse by themselves.
namespace tarnwick {

// Spins about the upright axis, like a coin.
class Rotate : public Component {
private:
    void onUpdate() override;
};

// Turns a little every frame.
class rotateitt : public Component {
public:
    float Speed = -2;  // Degrees a frame.

private:
    void onUpdate() override;
};

// Turns fast, anticlockwise.
class RotateRound : public rotateitt {
public:
    RotateRound() { Speed = 8; }
};

// Travels round a list of places, which share its parent.
class rotateInARect : public Component {
public:
    std::size_t Targ = 1;          // The place that it is making for.
    float timeToTake = 1;          // Divides the time of the first leg; 0 or less counts as 1.
    float speedMultiplyer = 0.5f;  // Seconds for a unit of distance.
    std::vector<Ref<Object>> poses;

private:
    void onCreate() override;
    void Moveit(float haste);
};

// Flies to the object tagged "Player", and is destroyed soon after.
class MOveObj : public Component {
private:
    void onStart() override;
};

// Swings like a jar on a rope: between -80 and 80 degrees, or with `ismoveto` between two angles of its own.
class RopeJarAnimScript : public Component {
public:
    float time = 1;
    std::string axis = "z";
    bool ismoveto = false;
    std::string moveaxis = "z";
    float movefrom = 0;
    float moveto = 0;
    float movetime = 1;

private:
    void onStart() override;
    void swing(float angle, float next, float afterThat);
};

// One pulsing dot of a loading indicator.
class NewLoadingAnim : public Component {
public:
    float Delay = 0;  // Sets it off against the other dots.

private:
    void onEnable() override { AnimIt(); }
    void AnimIt();
    void onCompleteFun();
    void AnimIt2();
};

// Moves, scales and turns back and forth for ever.
class Mytween : public Component {
public:
    float dealytime = 0;
    bool moveNeeded = true;
    bool scaleNeeded = false;
    bool rotateNeeded = false;
    float Xamount = 0, Yamount = 0;               // Added to its place,
    float Xscale = 0, Yscale = 0;                 // and to its scale.
    float Xrotate = 0, Yrotate = 0, Zrotate = 0;  // The angles that it turns to.
    float speed = 1;                              // Seconds, one way.

private:
    void onStart() override;
};

// An arrow that drifts and fades, back and forth.
class ArrowAnim : public Component {
private:
    void onStart() override;
};

// Winds a joint back and then raises it, once.
class ComboCharAnim : public Component {
public:
    Ref<Object> Ch_Joint;

private:
    void onStart() override { after(1, &ComboCharAnim::AngleOne); }
    void AngleOne();
    void AngleTwo();
};

// Holds a scene's backgrounds together. It changes nothing.
class myBgs : public Component {
public:
    std::vector<Ref<Object>> AllBgs;
};

}  // namespace tarnwick
