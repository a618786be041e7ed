#pragma once

#include <string>

#include "platform/render/label.h"

namespace tarnwick {

// What the player is told of the level file: a text for a few seconds on the message label of a scene that has one
// (an object named "messageTxt"), and a plate that names a level that cannot be played. It lasts for the run, on the
// level file reader's object.
class LevelNotices : public Component {
public:
    static inline Ref<LevelNotices> mee;
    static constexpr float showSeconds = 4;

    Ref<Label> notice;  // Names a level that cannot be played. Its parent is hidden the rest of the time.

    static void showMessage(const std::string& text);
    static void hideMessage();
    // On the plate, or on the message label when there is no plate.
    static void refuseLevel(const std::string& message);

private:
    void onCreate() override { mee = this; }

    Task hidingMessage_;
    Task hidingNotice_;
};

}  // namespace tarnwick
