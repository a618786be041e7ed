#pragma once

#include "scenes/ui/widgets.h"

// The social screens.
namespace tarnwick {

class ExitPage;

// The hub with the friends popup, which the exit page closes, and the template of the requests popup.
void addSocialHub(Object& root, ExitPage& host);
// The button that counts the waiting requests and opens them.
void addMessagesButton(Object& page, ui::Place at);
void addFriendsButton(Object& page, ui::Place at);
Object& addShareButton(Object& page, ui::Place at);
// The friends' scores along the bottom of the screen. Gives the text that says that they are loading.
Object& addScoreStrip(Object& root);
// Hidden. `page` is in the map's units.
Object& addBeatPopup(Object& page);

}  // namespace tarnwick
