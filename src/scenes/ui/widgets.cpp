/*
 * Builds the common pieces of a screen on top of one another: group places an empty child, picture
 * gives it a sprite, panel stretches that sprite, and the faces, popups and counters are put
 * together from these. Callers speak in design pixels, and each step turns them into scene units
 * with unitsPerPixel just before they are stored. Faces come without behaviour; makeFace finishes
 * them with a name, a nearer depth and a collider.
 */
#include "scenes/ui/widgets.h"

#include <algorithm>

namespace tarnwick::ui {
namespace {

constexpr float buttonHeight = 64;
constexpr float captionLift = 4;  // The face of a button lies above its lip.
constexpr float buttonDepth = -0.02f;

struct ToneLook {
    std::string_view name;
    Color outline;
};

// The name completes a sprite's path, such as "ui/button_go" or "ui/round_go", so a new tone needs
// art to match. Quiet leaves the switch and takes the return below it.
constexpr ToneLook lookOf(Tone tone) {
    switch (tone) {
        case Tone::Go: return {"go", rgb(0x1d6b1a)};
        case Tone::Alt: return {"alt", rgb(0x15479a)};
        case Tone::Pink: return {"pink", rgb(0x8f1747)};
        case Tone::Cream: return {"cream", ink};
        case Tone::Quiet: break;
    }
    return {"quiet", ink};
}

TextStyle within(TextStyle style, float width) {
    style.maxWidth = width;
    return style;
}

Object& makeFace(Object& object, std::string name, Vec2 size) {
    object.name = std::move(name);
    // Added to the depth and not assigned, so a z given in the caller's Place still counts.
    object.localPosition.z += buttonDepth;
    return touchable(object, size);
}

}  // namespace

Object& group(Object& parent, std::string name, Place at) {
    // Only x and y are converted; z is passed on as it is in both cases.
    const float scale = at.inUnits ? 1 : parent.unitsPerPixel();
    return parent.addChild(std::move(name), {at.x * scale, at.y * scale, at.z});
}

Object& picture(Object& parent, std::string_view sprite, Place at, float width) {
    // "ui/badge" gives "badge". Without a slash, rfind gives npos, and adding 1 wraps round to 0,
    // so the whole name is kept.
    Object& object = group(parent, std::string(sprite.substr(sprite.rfind('/') + 1)), at);
    auto& renderer = object.add<SpriteRenderer>(Sprite(sprite));
    if (width > 0) renderer.fitWidth(width * object.unitsPerPixel());
    return object;
}

Object& panel(Object& parent, std::string_view sprite, Vec2 size, Place at) {
    Object& object = picture(parent, sprite, at);
    object.get<SpriteRenderer>()->size = size * object.unitsPerPixel();
    return object;
}

Object& backdrop(Object& parent, std::string_view sprite, float z) {
    const Vec2 drawn = Sprite(sprite).size();
    // The larger ratio wins, so the picture covers both ways and may overhang one. Art of 600 x
    // 800 on a 540 x 960 screen gives 0.9 and 1.2, so it is drawn 720 wide and 960 high.
    const Vec2 needed = screenSize() / drawn;
    return picture(parent, sprite, {0, 0, z}, drawn.x * std::max(needed.x, needed.y));
}

Object& tint(Object& parent, std::string name, float z, float darkness, bool takesTouches) {
    // Ample, so that it covers the screen from anywhere on it.
    const Vec2 size = screenSize() * 3.f;
    Object& object = group(parent, std::move(name), {0, 0, z});
    auto& veil = object.add<SpriteRenderer>(Sprite::solid());
    veil.size = size * object.unitsPerPixel();
    veil.color = rgb(0x160b26, darkness);
    return takesTouches ? touchable(object, size) : object;
}

Label& label(Object& parent, std::string text, Place at, TextStyle style) {
    return group(parent, "Label", at).add<Label>(std::move(text), style);
}

Label& badge(Object& parent, std::string text, Place at, std::string_view sprite) {
    // The outline follows the disc: the default sprite gets the Go colour, and any other sprite
    // the Pink one.
    const Color outline = lookOf(sprite == "ui/badge" ? Tone::Go : Tone::Pink).outline;
    return label(picture(parent, sprite, at), std::move(text), {0, 0.5f}, within(outlined(18, outline), 22));
}

Label& counter(Object& parent, std::string name, std::string_view icon, Place at, float width) {
    Object& capsule = panel(parent, "ui/pill", {width, 36}, at);
    capsule.name = std::move(name);
    picture(capsule, icon, {-width / 2 + 10, 0}, 48);
    // The icon takes up the left end, so the number sits 12 to the right and has the width less
    // 54: 76 pixels in a capsule of 130.
    return label(capsule, "0", {12, 0}, within(outlined(23), width - 54));
}

Object& popup(Object& parent, std::string name, std::string title, Vec2 size, Place at) {
    Object& page = touchable(panel(parent, "ui/panel", size, at), size);
    page.name = std::move(name);
    // For a page 460 wide the ribbon is 360, and the title may fill 260 of it.
    const float ribbonWidth = size.x - 100;
    Object& ribbon = panel(page, "ui/ribbon", {ribbonWidth, 80}, {0, size.y / 2 - 12});
    const TextStyle style = within(outlined(34, lookOf(Tone::Pink).outline), ribbonWidth - 100);
    label(ribbon, std::move(title), {0, 7}, style).object().name = "Title";
    return page;
}

Object& touchable(Object& object, Vec2 size) {
    object.add<Collider>(size * object.unitsPerPixel());
    return object;
}

Object& buttonFace(Object& parent, std::string name, std::string caption, Place at, Tone tone, float width) {
    const ToneLook look = lookOf(tone);
    Object& face = panel(parent, "ui/button_" + std::string(look.name), {width, buttonHeight}, at);
    label(face, std::move(caption), {0, captionLift}, within(outlined(29, look.outline), width - 40)).object().name =
        "Caption";
    return makeFace(face, std::move(name), {width, buttonHeight});
}

Object& priceFace(Object& parent, std::string name, std::string caption, int coins, Place at, Tone tone, float width) {
    constexpr float priceWidth = 96;
    Object& face = buttonFace(parent, std::move(name), std::move(caption), at, tone, width);
    // Relies on buttonFace having named the caption's object "Caption"; the result of find is used
    // unchecked.
    Object& words = *face.find("Caption");
    // The right-hand 96 pixels go to the price. At a width of 300 the caption moves 48 to the left
    // and its limit falls from 260 to 164, the coin stands at 54 and the number at 102.
    words.localPosition.x = -priceWidth / 2 * face.unitsPerPixel();
    words.get<Label>()->style.maxWidth -= priceWidth;
    picture(face, "icons/coin", {width / 2 - priceWidth, captionLift}, 34);
    const TextStyle style = within(outlined(27, lookOf(tone).outline, rgb(0xfff3a6)), 58);
    label(face, std::to_string(coins), {width / 2 - 48, captionLift}, style).object().name = "Price";
    return face;
}

Object& iconFace(Object& parent, std::string name, std::string_view icon, Place at, Tone tone, float diameter) {
    Object& face = picture(parent, "ui/round_" + std::string(lookOf(tone).name), at, diameter);
    picture(face, icon, {0, diameter / 32}, diameter * 0.62f).name = "Icon";
    return makeFace(face, std::move(name), Vec2{diameter});
}

Object& closeFace(Object& popup, std::string name) {
    // The bounds are in scene units, and picture expects design pixels, so they are divided back
    // first. The popup needs a sprite renderer of its final size by now, as the corner is read
    // only once.
    const Vec2 corner = popup.get<SpriteRenderer>()->localBounds().max() / popup.unitsPerPixel();
    return makeFace(picture(popup, "ui/close", {corner.x - 18, corner.y - 18}), std::move(name), {64, 64});
}

Camera& mainCamera(Object& root, std::string name) {
    Object& object = root.addChild(std::move(name));
    object.tag = "MainCamera";
    // Half the design height, in scene units: 480 pixels up and 480 down make the 960 of the
    // screen.
    return object.add<Camera>(root.unitsPerPixel() * designSize.y / 2);
}

}  // namespace tarnwick::ui
