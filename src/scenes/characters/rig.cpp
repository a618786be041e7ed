/*
 * Assembles a character from pictures as a tree of joints and returns references to them in a
 * `Rig`. `addRig` starts from `addFigure`, which sets the scale, and hangs legs and torso on
 * `whole`, head and arms on the torso and the face on the head. A lean of the torso thus carries
 * head and arms but leaves the legs. Parts that the species lacks stay null.
 */
#include "scenes/characters/rig.h"

namespace tarnwick {
namespace {

constexpr float figureHeight = 200;
constexpr float artPixelsPerUnit = 0.7f;
constexpr float armsAtRest = 22;

// The order is that of `Eyes`, whose values serve as indices; the same goes for `Mouth` below.
constexpr std::array eyePictures{"eyes_open", "eyes_happy", "eyes_shut", "eyes_hurt",
                                 "eyes_sad",  "eyes_cross", "eyes_dizzy"};
constexpr std::array mouthPictures{"mouth_smile", "mouth_open", "mouth_sad", "mouth_wail", "mouth_round"};

template <std::size_t Count>
std::array<Ref<Object>, Count> addChoices(Object& face, const std::array<const char*, Count>& pictures, Vec2 place,
                                          auto shown) {
    std::array<Ref<Object>, Count> choices;
    for (std::size_t i = 0; i < Count; ++i) choices[i] = addProp(face, pictures[i], place);
    choices.at(static_cast<std::size_t>(shown))->opacity = 1;
    return choices;
}

}  // namespace

Object& addFigure(Object& character, float heightPx) {
    Object& figure = character.addChild("Figure");
    // Makes 200 units `heightPx` design pixels tall. Pictures have 0.7 pixels to the unit, so one
    // of 140 pixels fills that height.
    figure.setScale(heightPx * character.unitsPerPixel() / figureHeight);
    figure.setUnitsPerPixel(1 / artPixelsPerUnit);
    addPart(figure, "shadow");
    return figure;
}

Object& addPart(Object& parent, const std::string& picture, Vec2 joint) {
    Object& part = parent.addChild(picture, {joint, 0});
    part.add<SpriteRenderer>(Sprite("characters/" + picture));
    return part;
}

Object& addProp(Object& parent, const std::string& picture, Vec2 joint) {
    Object& prop = addPart(parent, picture, joint);
    prop.opacity = 0;
    return prop;
}

Pair addPair(Object& parent, const std::string& picture, Vec2 rightJoint, float angle) {
    Object& mirror = parent.addChild("Mirror");
    // Both parts get the right-hand joint; flipping the left one's parent puts 17 at -17 and
    // reverses its angle.
    mirror.localScale.x = -1;
    const Pair pair{addPart(mirror, picture, rightJoint), addPart(parent, picture, rightJoint)};
    pair.left->localRotation.z = pair.right->localRotation.z = angle;
    return pair;
}

Rig addRig(Object& character, const Species& species, float heightPx) {
    Rig rig;
    rig.figure = addFigure(character, heightPx);
    rig.whole = rig.figure->addChild("Whole");
    if (species.hasTail) rig.tail = addPart(*rig.whole, species.name + "_tail", {24, 38});
    rig.legs = addPair(*rig.whole, species.name + "_leg", {17, 36});
    rig.torso = addPart(*rig.whole, species.name + "_body", {0, 38});
    // Joints are relative to the parent: 38 for the torso and 54 here put the neck at 92 of the
    // 200 units, and the eyes, 54 further up, at 146.
    rig.head = rig.torso->addChild("Head", {0, 54, 0});
    if (species.hasEars) rig.ears = addPair(*rig.head, species.name + "_ear", {24, 90}, -10);
    addPart(*rig.head, species.name + "_head");
    rig.face = rig.head->addChild("Face");
    rig.eyes = addChoices(*rig.face, eyePictures, {0, 54}, species.eyes);
    if (species.hasMouth) rig.mouths = addChoices(*rig.face, mouthPictures, {0, 24}, species.mouth);
    rig.arms = addPair(*rig.torso, species.name + "_arm", {species.shoulder, 43}, armsAtRest);
    return rig;
}

}  // namespace tarnwick
