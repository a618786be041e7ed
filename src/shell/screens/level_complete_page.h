#pragma once

#include <array>

#include "platform/render/label.h"
#include "platform/scene/scene.h"
#include "progress/store_manager.h"
#include "shell/social/beat_popup.h"

namespace tarnwick {

// The level-complete page, which starts when the popup controller shows its object. It stores the best score, brings
// in the boards and flies the stars in one by one. On a challenge it first waits for the reward box, and pays it out.
class LcAnim : public Component {
public:
    static inline Ref<LcAnim> Obj;
    static inline Ref<LcAnim> mee;
    static inline bool& IsAutoShare = perRun(false);
    static inline bool& IsFBscoreBeated = LcFBShare::IsFBscoreBeated;

    static constexpr const char* booster1_unlock = StoreManager::booster1_unlock;
    static constexpr const char* booster2_unlock = StoreManager::booster2_unlock;
    static constexpr const char* booster3_unlock = StoreManager::booster3_unlock;

    // A star's scale once it has landed.
    static constexpr std::array<float, 3> landedStarScales{0.63f, 0.55f, 0.5f};

    Ref<Object> LcPage;  // The body, which holds everything but the character and the reward box.
    Ref<Object> Board1, Board2;
    Ref<Object> NextBtn, FBButton;
    std::array<Ref<Object>, 3> Stars;
    std::array<Ref<Object>, 3> starMarkers;  // Where they land.
    Template Effect;                         // Shown there as they do.
    Ref<Label> Score, BestScore, Level_no;
    Ref<Object> BestScoreTxt;
    Ref<Object> Welldone_Char;
    Ref<Object> Invitefrnd, FbfreecoinsImg;
    Ref<Object> GoldBox;
    Ref<Object> CheckMark;
    Ref<Object> FBpopup;
    float starTravellingTime = 0.5f;

    void ShowLevelCompletepage();
    void shareTickFunctonSetup(bool isShare);
    void ShowFBpopup();

private:
    void onCreate() override;
    void onStart() override;
    void HidePageAnimation();
    void storeBestScore();
    static void AfterWelldone();
    static void playbgsndfun();
    void Disablechar();
    void startPageAnimation();
    void ShowScores();  // Only shows the labels that ShowScore fills in.
    void ShowScore();
    void flyStar(int star);
    void starLanded(int star);
    void StarEffect(int star);
    static void Delayadd();

    std::vector<int> High_Score;  // By level, from level 1.
};

}  // namespace tarnwick
