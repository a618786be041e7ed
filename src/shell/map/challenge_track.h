#pragma once

#include <vector>

#include "platform/render/label.h"
#include "platform/scene/scene.h"
#include "progress/store_manager.h"
#include "shell/map/drag_glide.h"

namespace tarnwick {

// The view of the challenge track: it lays the track out downwards and scrolls along it.
class ChallengeModeCam : public Component {
public:
    static inline int& DailyChallengeTotlevels = StoreManager::challengeLevels;

    std::vector<Ref<Object>> pieces;    // The scene gives the first; the others join it under its parent.
    std::vector<Ref<Object>> Dclevels;  // The buttons, from challenge 1.
    std::vector<Template> Themes;
    float PathStartVal = 0;  // Where the next piece goes.
    float PathDistance = 0;
    float CameraOccupancy = 1;  // How far above the last piece the view stops.
    float MinVal = -8.5f, MaxVal = -1.24f;

private:
    void onStart() override { DailyChallengeMode(); }
    void onUpdate() override;
    void DailyChallengeMode();
    void AssignChallengeLevs(Object& pce);
    void scrollTo(float y);

    DragGlide drag_{&Vec2::y};
};

// The map's button that opens the challenge popup.
class DailyChallenge : public Component {
public:
    Ref<Object> Rays;

private:
    void onStart() override;
    void onPointerDown() override;
};

// The reward box of a won challenge. It opens to announce the coins, which the level-complete page then pays.
class GoldCoinBox : public Component {
public:
    static inline Ref<GoldCoinBox> obj;
    static inline int& amountearned = perRun(0);

    Ref<Object> GbClose, GbOPen;  // The box, shut and open.
    Ref<Object> TapImg;
    Ref<Label> earnedText;

    // Only the first call opens it.
    void ShowGoldBox();

private:
    void onCreate() override { obj = this; }
    void onStart() override;
    void showCongratulation();

    bool opened_ = false;
};

}  // namespace tarnwick
