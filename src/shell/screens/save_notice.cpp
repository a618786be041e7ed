/*
 * Compares the store's saving state with the last one seen on each step, and shows a fading plate
 * when it flips.
 */
#include "shell/screens/save_notice.h"

#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween.h"

namespace tarnwick {

void SaveNotice::onStart() {
    if (!prefs().damagedCopy().empty()) show(damagedText, damagedSeconds);
}

void SaveNotice::onUpdate() {
    const bool saving = prefs().saving();
    // The remembered state starts as true, so nothing appears while saving works from the start.
    if (saving == saving_) return;
    saving_ = saving;
    show(saving ? savingText : failingText, showSeconds);
}

void SaveNotice::show(const char* text, float seconds) {
    message->text = text;
    plate->setActive(true);
    plate->opacity = 0;
    tween::fadeTo(*plate, 1, 0.25f);
    // An earlier message's timer would otherwise hide this one too soon.
    hiding_.cancel();
    hiding_ =
        after(seconds, [this] { tween::fadeTo(*plate, 0, 0.4f).then(*this, [this] { plate->setActive(false); }); });
}

}  // namespace tarnwick
