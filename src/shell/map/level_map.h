#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/scene.h"
#include "presentation/modal_stack.h"
#include "progress/store_manager.h"
#include "shell/map/drag_glide.h"

namespace tarnwick {

// The level map: a strip of scenery, laid out until there is a button for every level, that the player drags
// sideways. It stands the walker on the newest level, or hops it there after a win.
class LController : public Component {
public:
    // The walker stands at the first depth, and comes as near as the second half way to a new level.
    static constexpr float walkerDepth = -4;
    static constexpr float hopDepth = -10;

    static inline Ref<LController> obj;
    static inline int& totallevels = StoreManager::mapLevels;
    // The map may be dragged: no page that holds it is open (see ModalStack).
    static inline const bool& isEnabled = ModalStack::mapFreeFlag();
    static inline bool& directClick = perRun(true);     // The press on a level button has not become a drag.
    static inline bool& isnextClicked = perRun(false);  // The map was reached by the result page's next button.
    static inline bool& lcpause = perRun(false);        // The spin wheel is open.
    static inline bool& ChallengeMode = StoreManager::playingChallenge;
    static inline Event<> lvlUnlockSetupEvent;  // Every level button reads its lock and stars again.

    std::vector<Ref<Object>> pieces;  // The scene gives the first.
    std::vector<Ref<Object>> levels;  // The buttons, from level 1.
    Ref<Object> levelCam;
    Ref<Object> MovingIcon1;  // The walker.
    Ref<Object> Header, Clouds;
    std::vector<Template> Themes;
    // Lengths are those of this object, which the pieces are put under.
    float PathStartVal = 0;  // Where the next piece goes.
    float PathDistance = 0;
    float CameraOccupancy = 8;  // How far the camera may go beyond the last piece.
    float MinVal = 0, MaxVal = 0;
    int currentLevel = 0;
    bool unlockLvlsWithFB = false;  // The stored progress has changed behind the map's back.

    // Gives the stored stars a digit for every level.
    static void StarsStringSet();
    void CallInAwake() { StarsStringSet(); }

    void ShowPieces();
    void StandOnLevel(int no);
    // Puts `fc` on one level; for a new level it then hops to the other, which unlocks and opens.
    void MoveIcon(Object& fc, int frm_no, int to_lno, bool isnewlevel);
    // Slides it instead.
    void MoveIcon_2(Object& fc, int frm_no, int to_lno);
    void callLvlUnlockData();

private:
    void onCreate() override;
    void onUpdate() override;
    void NewStart();
    void layPieces();
    void AssignLevs(Object& pce);
    Object& buttonOf(int level) const;
    Vec3 standingPlace(int level) const;
    void moveCameraTo(float worldX);
    bool pressIsOnCover() const;
    void moveIconPos();
    void showTargetPopup();

    DragGlide drag_{&Vec2::x};
    HandOver walk_{"walk to the next level"};  // Which ends at the level's popup.
};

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

// The clouds that part when the map opens.
class LsCam : public Component {
public:
    Ref<Object> Cloud1, Cloud2;
    Ref<Object> cam1, cam2;  // The first gives way to the second once the clouds are gone. Either may be missing.

private:
    void onCreate() override;
    void CamAnim2();
};

}  // namespace tarnwick
