#pragma once

#include <array>

#include "platform/tween/animator.h"

// The characters of the level. Each drives the Animator of its own object through one integer parameter.
namespace tarnwick {

// The monkey beside the board, who reacts to the play. He leaves the screen on levels with a guard.
class monkeyAnims : public Component {
public:
    static constexpr const char* parameter = "monkey_anim";
    enum Mood { Idle1, Idle2, Hello, Sleep, Cry, Smile };

    static constexpr std::array criesNum{Hello, Sleep, Sleep, Sleep, Hello, Idle2, Idle2, Hello, Idle2};
    static constexpr std::array smileNum{Idle2, Idle2, Smile, Smile, Hello, Hello, Hello, Idle2, Idle2};

    static inline Ref<monkeyAnims> obj;

    void idle1anim() { show(Idle1); }
    void idle2anim() { show(Idle2); }
    void helloAnim() { show(Hello); }
    void sleepAnim() { show(Sleep); }
    void cryanim() { show(Cry); }
    void smileanim() { show(Smile); }
    void randomCries();
    void randomSmiles();

private:
    void onCreate() override;
    void show(Mood mood);

    Ref<Animator> anim;
};

// The second mascot, whose clips start and end one another. He too leaves the screen on levels with a guard.
class PobbincharAnim : public Component {
public:
    static constexpr const char* parameter = "PobbinCount";
    enum Act { Idle = 0, Clap = 1, Watch = 2, Hint = 4, JumpClap = 6, MoonWalking = 7, Hello = 8 };

    Act no = Clap;  // The act last chosen.

    void RandomAnim();
    void HintClip();
    void HelloClip() { begin(Hello); }
    void MoonWalk();
    void JumpAndClap();

    void ClapEnded() { show(Idle); }
    void WatchEnded() { show(Idle); }
    void HelloEnded() { show(Idle); }
    void HintAnimEnded() { show(Idle); }
    void JumpAndClapEnded() { show(Idle); }
    void BalleBalleEnd() { show(Idle); }
    void HappyJumpEnd() { show(Idle); }
    void MoonWalkEnded();

private:
    void onCreate() override;
    void begin(Act act);
    void show(Act act);

    Ref<Animator> anim;
};

// The bear who guards a rescue level. He looks the worse as his health falls, and topples when it is gone.
class FoxAnimss : public Component {
public:
    static constexpr const char* parameter = "dog_anim";
    enum Mood { Idle, Happy, Hit1, Hit2, Hit3 };

    static inline bool& StopAnimating = perLevel(false);  // He is defeated.
    static inline bool& PlayHittingAnim = perLevel(false);
    static inline Ref<FoxAnimss> mee;

    Ref<Object> figure;       // The standing bear,
    Ref<Object> dognew, cap;  // and the falling one and his cap, which take his place.

    void idleAnim() { show(Idle); }
    void happyAnim() { show(Happy); }
    void hittype1() { show(Hit1); }
    void hittype2() { show(Hit2); }
    void hittype3() { show(Hit3); }
    // Chooses the mood from the health.
    void changeAnim();
    void DieAnim();

private:
    void onStart() override;
    void show(Mood mood);
};

// Rests for two seconds after each run of its object's clip, whose last frame calls RescueEnd.
class RescueObject : public Component {
public:
    void RescueEnd();

private:
    void PlayAfter();
};

}  // namespace tarnwick
