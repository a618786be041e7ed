/*
 * Builds two small popups, one about the game and one offering an update, and leaves both switched
 * off. The about page is returned to the caller; the update popup is not, so it has to be found
 * through its parent.
 */
#include "scenes/map/small_pages.h"

#include "platform/host/app.h"
#include "presentation/modal_stack.h"
#include "scenes/ui/showcase.h"
#include "shell/screens/about_page.h"

namespace tarnwick {

Object& addAboutPage(Object& parent, ui::Place at) {
    Object& page = ui::popup(parent, "AboutPage", "About", {440, 600}, at);
    ui::picture(page, "brand/title", {0, 150}, 320);
    ui::label(page, "Version " + std::string(app::version()), {0, 56}, ui::body(21));
    ui::label(page, "Swap, match and pop your way through a sunny fruit garden.", {0, -4}, ui::body(24, 340));
    ui::picture(page, "brand/vexlo", {0, -128}, 170);
    ui::label(page, "Thank you for playing!", {0, -226}, ui::body(24));
    ui::closeButton(page, "About_Close");
    page.add<AboutPage>();
    page.setActive(false);
    return page;
}

void addUpdatePopup(Object& parent) {
    Object& screen = ui::group(parent, "UpdatePopup", {0, 0, -30});
    // CancelBT is also the name of the Later button made below, so the two strings have to stay
    // the same.
    screen.add<ModalPage>("update", "CancelBT");
    ui::tint(screen, "UpdateTint", 0);
    Object& page = ui::popup(screen, "UpdatePage", "Update", {440, 520}, {0, 0, -1});
    page.add<ui::PopIn>();
    ui::picture(ui::showcase(page, {0, 100}), "brand/icon", {}, 124);
    ui::label(page, "A new version of Tarnwick is ready.", {0, -24}, ui::body(26, 300));
    ui::button(page, "UpdateBT", "Update", {0, -106}, ui::Tone::Go, 280);
    ui::button(page, "CancelBT", "Later", {0, -182}, ui::Tone::Quiet, 280);
    // Switching off the outer group hides the tint together with the page.
    screen.setActive(false);
}

}  // namespace tarnwick
