#pragma once

#include <string>

#include "platform/scene/component.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {

// The click component of nearly every button. A press is answered with a click and a punch, and a moment later the
// action that goes with the object's name is run (see shell/screens/click_actions.h).
class onMouseDownFun : public Component {
public:
    static constexpr float actionDelay = 0.3f;

    static inline std::string& clickBtName = perRun<std::string>();  // The booster whose "Plus" was pressed last.
    static inline bool& EndCLick =
        WinningConditions::levelForfeited;  // The level was given up, or a piece has lost it.

    bool EnablePress = true;  // Off, the action runs at once and without the punch.

    void AfterClick();
    // Gives the life that a watched advert has earned, and locks this button for a while.
    void Reward();

    // What a replay must not inherit: the level record and the selected power, and the pre-level boosters.
    static void Resettarget();
    static void ResetValues();

    // Ways of closing the coin store. Only the first brings back the offer that led there.
    static void PUR_FUN_CLOSE();
    static void PUR_CLOSE_FUN();
    static void LS_PUR_CLOSE();
    static void ShowBooster();

private:
    void onCreate() override;
    void onPointerDown() override;
    void enabledVideobtn();

    Task pendingAction_;
};

}  // namespace tarnwick
