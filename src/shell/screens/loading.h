#pragma once

#include <array>
#include <string>

#include "platform/render/label.h"

namespace tarnwick {

// The loading screen: a tip, and a bar that fills while the next scene loads.
class Loading : public Component {
public:
    static constexpr std::array Loadtext{"Baking the velmos...", "Filling the icing...", "Boxing the treats...",
                                         "Tasting the dough...", "Glazing the donuts..."};
    static constexpr float barScaleY = 1.268882f;

    // Where the next loading screen leads. Each use puts it back to the map.
    static inline std::string& LoadScene = perRun<std::string>("LevelSelection");

    Ref<Label> Loadingtxt, ProgressStatus;
    Ref<Object> LoadingBar;  // Its x scale runs from 0 to 1.
    float loadTime = 1.5f;

private:
    void onStart() override;
    void onUpdate() override;
    void Randomtext();
};

// Makes its scene a short stop on the way to another.
class WaitScene : public Component {
public:
    static inline std::string& NextScene = perRun<std::string>("MainMenu");

private:
    void onStart() override;
};

// Turns its object, beside a "Loading." that counts its dots.
class loadRotater : public Component {
public:
    Ref<Object> bg;         // Optional.
    Ref<Label> loadingTxt;  // Optional.

private:
    void onCreate() override;
    void onUpdate() override;
    void loadingprogress();
};

// The thin bar that fills at launch, while the advert service starts. When full it goes, and asks for the app-open
// advert.
class ImageFillController : public Component {
public:
    Ref<Object> fillSlider;  // Its x scale is the slider's value.
    float targetFillValue = 1;
    float fillingTime = 2;

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onEnable() override;
    void onUpdate() override;

    double fillStartTime = 0;
};

}  // namespace tarnwick
