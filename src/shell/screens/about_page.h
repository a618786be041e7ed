#pragma once

#include "platform/scene/component.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

// The map's page about the game and its maker. It is built hidden, and the settings panel opens it.
class AboutPage : public Component {
public:
    static inline Ref<AboutPage> obj;

    void ShowAboutPage();
    void HideAboutPage();
    void AfterAnim() { HideAboutPage(); }

private:
    void onCreate() override { obj = this; }

    Modal modal_{"about", {.holdsMap = true}, [this] { return pressButtonIn(object(), "About_Close"); }};
};

// Scrolls its object up and down, between two fixed heights, with the arrow keys or a drag.
class Pivra : public Component {
public:
    static constexpr float lowestY = 7;
    static constexpr float highestY = 11;

    float speed = 0.05f;  // Units for each design pixel dragged.

private:
    void onUpdate() override;
};

}  // namespace tarnwick
