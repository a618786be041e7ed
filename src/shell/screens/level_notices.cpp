/*
 * Puts up short texts and takes them down on a timer. A new text cancels the pending hide of the
 * one before, so that it gets its full time.
 */
#include "shell/screens/level_notices.h"

#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

// Looked up afresh on each call, since the label belongs to the current scene and may be absent.
Label* messageLabel() {
    const Object* holder = findObject("messageTxt");
    return holder ? holder->get<Label>() : nullptr;
}

}  // namespace

void LevelNotices::showMessage(const std::string& text) {
    Label* label = messageLabel();
    if (!label) return;
    label->text = text;
    // Without the component there is nothing to run the timer on, so the text stays.
    if (!mee) return;
    mee->hidingMessage_.cancel();
    mee->hidingMessage_ = mee->after(showSeconds, hideMessage);
}

void LevelNotices::hideMessage() {
    if (Label* label = messageLabel()) label->text.clear();
}

void LevelNotices::refuseLevel(const std::string& message) {
    if (!mee || !mee->notice) return showMessage(message);
    mee->notice->text = message;
    Object& plate = *mee->notice->object().parent();
    plate.setActive(true);
    mee->hidingNotice_.cancel();
    mee->hidingNotice_ = mee->after(showSeconds, [&plate] { plate.setActive(false); });
}

}  // namespace tarnwick
