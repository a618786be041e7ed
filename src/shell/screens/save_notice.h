#pragma once

#include "platform/render/label.h"

namespace tarnwick {

// Tells the player once when progress stops being saved, and once more when it is saved again. It lasts for the run.
class SaveNotice : public Component {
public:
    static constexpr const char* failingText = "Progress cannot be saved just now";
    static constexpr const char* savingText = "Progress is being saved again";

    Ref<Object> plate;  // Hidden while there is nothing to say.
    Ref<Label> message;
    float showSeconds = 4;

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onUpdate() override;

    bool saving_ = true;
    Task hiding_;
};

}  // namespace tarnwick
