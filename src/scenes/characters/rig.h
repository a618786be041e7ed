#pragma once

#include <array>
#include <string>

#include "scenes/ui/widgets.h"

// How characters are put together from their parts. Within a figure the unit is a two-hundredth of its height.
namespace tarnwick {

enum class Eyes { Open, Happy, Shut, Hurt, Sad, Cross, Dizzy };
enum class Mouth { Smile, Open, Sad, Wail, Round };

// What sets one two-legged character apart from another.
struct Species {
    std::string name;  // Its pictures are this and "_head", "_body", "_arm" and "_leg".
    float shoulder = 27;
    bool hasTail = false;
    bool hasEars = false;
    bool hasMouth = true;
    Eyes eyes = Eyes::Open;  // Its face at rest.
    Mouth mouth = Mouth::Smile;
};

// Two parts that mirror each other, so that the same angle turns both outwards. Left and right are the screen's.
struct Pair {
    Ref<Object> left, right;
};

// The joints of a two-legged character.
struct Rig {
    Ref<Object> figure;  // With its shadow.
    Ref<Object> whole;   // Without: what jumps, leans and squashes, about the feet.
    Ref<Object> torso, head, face, tail;
    Pair arms, legs, ears;
    std::array<Ref<Object>, 7> eyes;    // By Eyes. All but one are faded out.
    std::array<Ref<Object>, 5> mouths;  // By Mouth.
};

// An empty figure with a shadow under its feet.
Object& addFigure(Object& character, float heightPx);
Object& addPart(Object& parent, const std::string& picture, Vec2 joint = {});
// A part that stays unseen until a clip fades it in.
Object& addProp(Object& parent, const std::string& picture, Vec2 joint = {});
Pair addPair(Object& parent, const std::string& picture, Vec2 rightJoint, float angle = 0);
Rig addRig(Object& character, const Species& species, float heightPx);

}  // namespace tarnwick
