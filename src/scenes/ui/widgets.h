#pragma once

#include <string>
#include <string_view>

#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/collider.h"

// The pieces that every screen is built from. Each adds a child to `parent`. Places and sizes are design pixels (the
// screen is 540 x 960, y up), so a widget looks the same under any camera; what is added later is drawn on top.
namespace tarnwick::ui {

// A place relative to the parent: `{0, -120}` in design pixels, or `units(6.7f, 15.45f)`. z is the depth either way.
struct Place {
    float x = 0, y = 0, z = 0;
    bool inUnits = false;
};

constexpr Place units(float x, float y, float z = 0) {
    return {x, y, z, true};
}

enum class Tone { Go, Alt, Quiet, Pink, Cream };  // The last two are for round buttons only.

inline constexpr Color ink = rgb(0x6b3410);

// White lettering with a dark outline, for headings and numbers on any ground.
constexpr TextStyle outlined(float size, Color outline = ink, Color fill = {}) {
    return {.size = size, .fill = fill, .outline = size / 9, .outlineColor = outline};
}

// Plain brown lettering, for sentences on cream.
constexpr TextStyle body(float size = 24, float wrapWidth = 360) {
    return {.size = size, .fill = ink, .wrapWidth = wrapWidth};
}

// An empty object.
Object& group(Object& parent, std::string name, Place at = {});

// An object named after the sprite; `width` 0 is the size at which it was drawn.
Object& picture(Object& parent, std::string_view sprite, Place at = {}, float width = 0);

// A nine-slice sprite ("ui/card", "ui/inset", "ui/pill") stretched to a size.
Object& panel(Object& parent, std::string_view sprite, Vec2 size, Place at = {});

// A picture that covers the screen, whatever its shape.
Object& backdrop(Object& parent, std::string_view sprite, float z);

// A dark veil over the whole screen. It takes the touches meant for what is behind it unless told not to.
Object& tint(Object& parent, std::string name, float z, float darkness = 0.65f, bool takesTouches = true);

Label& label(Object& parent, std::string text, Place at = {}, TextStyle style = outlined(28));

// A small disc with a count on it.
Label& badge(Object& parent, std::string text, Place at, std::string_view sprite = "ui/badge");

// A dark capsule with an icon at its left end and a number in it. The label's parent is the whole capsule.
Label& counter(Object& parent, std::string name, std::string_view icon, Place at, float width = 130);

// A cream page in a wooden frame, with its title on a ribbon, which takes the touches that land on it. The title
// label's object is named "Title".
Object& popup(Object& parent, std::string name, std::string title, Vec2 size = {460, 520}, Place at = {});

// Lets an object take the pointer within a box.
Object& touchable(Object& object, Vec2 size);

// The faces: buttons with a collider and no behaviour, for a component of the caller's choice. Each stands a little
// nearer than its parent, so that it takes a touch before the page that it is on. A caption's object is "Caption".
Object& buttonFace(Object& parent, std::string name, std::string caption, Place at, Tone tone = Tone::Go,
                   float width = 240);
Object& priceFace(Object& parent, std::string name, std::string caption, int coins, Place at, Tone tone = Tone::Go,
                  float width = 300);
Object& iconFace(Object& parent, std::string name, std::string_view icon, Place at, Tone tone = Tone::Alt,
                 float diameter = 64);
// On the top right corner of a popup.
Object& closeFace(Object& popup, std::string name);

// The same with the click component, which acts on the button's name.
Object& clickable(Object& face);
Object& button(Object& parent, std::string name, std::string caption, Place at, Tone tone = Tone::Go,
               float width = 240);
Object& priceButton(Object& parent, std::string name, std::string caption, int coins, Place at, Tone tone = Tone::Go,
                    float width = 300);
Object& iconButton(Object& parent, std::string name, std::string_view icon, Place at, Tone tone = Tone::Alt,
                   float diameter = 64);
Object& closeButton(Object& popup, std::string name);

// Two round buttons in one place, named `name` + "_On" and `name` + "_Off"; the second is struck through and hidden.
struct Toggle {
    Object& on;
    Object& off;
};
Toggle toggle(Object& parent, const std::string& name, std::string_view icon, Place at, float diameter = 64);

// The scene's camera, tagged "MainCamera", as high as the scene's definition says.
Camera& mainCamera(Object& root, std::string name = "Main Camera");

}  // namespace tarnwick::ui
