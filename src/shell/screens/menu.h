#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tarnwick {

class Animator;

// The title scene: two banks of cloud part to show the title group, which is this component's object.
class Menu : public Component {
public:
    static inline Ref<Menu> obj;

    Ref<Object> Tint, Cloud1, Cloud2;
    Ref<Animator> TittleAnimation;

    // Leaves for the map.
    void CloudAnim();
    void TittleAnim();
    void LoadLevels();
    void HandleauthenticationSucceededEvent(const std::string& account);
    void HandleauthenticationFailedEvent(const std::string& reason);

private:
    void onCreate() override;
    void onStart() override;
    void runActionss();
};

}  // namespace tarnwick
