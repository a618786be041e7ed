#pragma once

#include "platform/render/label.h"

namespace tarnwick {

// Tells the player once when progress stops being saved, and once more when it is saved again; and, at launch, that
// the saved game was found damaged, so that play starts afresh. It lasts for the run.
class SaveNotice : public Component {
public:
    static constexpr const char* failingText = "Progress cannot be saved just now";
    static constexpr const char* savingText = "Progress is being saved again";
    static constexpr const char* damagedText = "The saved game was damaged, so a new one begins";

    Ref<Object> plate;  // Hidden while there is nothing to say.
    Ref<Label> message;
    float showSeconds = 4;
    float damagedSeconds = 10;  // Long enough to be read once the logo has made way for the map.

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onStart() override;
    void onUpdate() override;
    void show(const char* text, float seconds);

    bool saving_ = true;
    Task hiding_;
};

}  // namespace tarnwick
