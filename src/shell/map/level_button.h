#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progress/store_manager.h"

namespace tarnwick {

// The button of a level on the map or on the challenge track. It shows the level's lock and stars, and turns a tap
// into the choice of that level. On objects named "OK Button", "skip" and "Exit" it does what the name says instead.
class LoadThisLevel : public Component {
public:
    static constexpr int challengeOffset = StoreManager::challengeOffset;

    static inline Ref<LoadThisLevel> mee;
    static inline int& lvlnum = StoreManager::openedLevel;

    int clevel = 0;  // The level's number, or the challenge's.
    bool IsChallengeMode = false;
    bool isDisabled = false;
    bool isLocked = false;

    // The buttons on a piece of the map or of the track, in order.
    static std::vector<LoadThisLevel*> allOn(const Object& piece);

    // Sets clevel, and shows it on the button and in its object's name.
    void setNumber(int number);
    void CheckLocks();
    void CheckChallengeLocks();
    void starSetupFun();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void AfterClick();
    void AfterClickUp();
    void lvlsUnlockSetupEventHandler();
    bool isBeyond(int unlocked) const;
};

}  // namespace tarnwick
