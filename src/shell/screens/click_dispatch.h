#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "rules/goals/winning_conditions.h"

namespace tarnwick {

// The click component of nearly every button. A press is answered with a click and a punch, and a moment later the
// action that goes with the object's name is run, from the tables below.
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

// The tables that say what each clickable object does, in click_actions_*.cpp. Any button may carry any name; they are
// grouped by screen only to be found easily.
namespace tarnwick::click {

struct Row {
    std::string_view name;
    void (*action)(onMouseDownFun& button);
};

// These work even while the quit board or a social popup is up.
std::span<const Row> exitRows();
std::span<const Row> titleRows();
std::span<const Row> mapRows();
std::span<const Row> levelRows();
std::span<const Row> resultRows();

// Ends an action whose target is not in this scene.
struct TargetAbsent {};

// Of a Ref, or of a handle that reads like one.
template <class Handle>
auto& need(const Handle& target) {
    if (!target) throw TargetAbsent{};
    return *target;
}

// The action that is one call on one instance.
template <auto& instance, auto method>
void call(onMouseDownFun& /*button*/) {
    (need(instance).*method)();
}

void hideFriendsStrip();
void showInterstitial();
// The social buttons have no network to reach. All they do is make sure that the hub exists.
void wakeSocialHub(onMouseDownFun& button);

}  // namespace tarnwick::click
