/*
 * Turns the plain faces from the widgets into buttons that answer a press. Each maker builds its
 * face first, then hands it to clickable, which adds the click component to an object that already
 * has its name and collider.
 */
#include "scenes/ui/widgets.h"
#include "shell/screens/click_dispatch.h"

namespace tarnwick::ui {

Object& clickable(Object& face) {
    face.add<onMouseDownFun>();
    return face;
}

Object& button(Object& parent, std::string name, std::string caption, Place at, Tone tone, float width) {
    return clickable(buttonFace(parent, std::move(name), std::move(caption), at, tone, width));
}

Object& priceButton(Object& parent, std::string name, std::string caption, int coins, Place at, Tone tone,
                    float width) {
    return clickable(priceFace(parent, std::move(name), std::move(caption), coins, at, tone, width));
}

Object& iconButton(Object& parent, std::string name, std::string_view icon, Place at, Tone tone, float diameter) {
    return clickable(iconFace(parent, std::move(name), icon, at, tone, diameter));
}

Object& closeButton(Object& popup, std::string name) {
    return clickable(closeFace(popup, std::move(name)));
}

Toggle toggle(Object& parent, const std::string& name, std::string_view icon, Place at, float diameter) {
    Object& on = iconButton(parent, name + "_On", icon, at, Tone::Go, diameter);
    Object& off = iconButton(parent, name + "_Off", icon, at, Tone::Quiet, diameter);
    // The slash is a child of the off button, so it shows and hides with it. The pair starts as
    // on, and whoever flips it has to switch both objects, since nothing here ties one to the
    // other.
    picture(off, "ui/slash", {0, diameter / 32}, diameter * 0.8f);
    off.setActive(false);
    return {on, off};
}

}  // namespace tarnwick::ui
