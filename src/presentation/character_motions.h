#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "platform/tween/animator.h"

namespace tarnwick {

class ButtonAnims;

// A character whose parts each carry a ButtonAnims. It starts and stops them all together.
class PartBuiltCharacter : public Component {
public:
    std::vector<Ref<ButtonAnims>> CharacterParts;

    virtual void StartAnimation();
    void StopAnimation();

protected:
    void collectParts();

private:
    void onStart() override { collectParts(); }
};

// Gives a kind of character its own instance: the one shown in the scene, or null.
template <class Self>
class SceneCharacter : public PartBuiltCharacter {
public:
    static Self* Instance() {
        if (!_instance) _instance = findComponent<Self>();
        return _instance.get();
    }

private:
    static inline Ref<Self> _instance;
};

// The one who cheers on the level-complete page.
class MainCharacter : public SceneCharacter<MainCharacter> {};

// Another of the kind, for a scene to start itself.
class LevelCompleteCharacterAnim : public SceneCharacter<LevelCompleteCharacterAnim> {};

// One that looks for its parts again whenever it is started.
class CharacterLevelComplete : public SceneCharacter<CharacterLevelComplete> {
public:
    void StartAnimation() override;
};

// The character on the level map. It breathes, and lets its blinking clip run for one second in three.
class LS_CharAnim : public Component {
public:
    Ref<Animator> Char;
    float y1 = 0.97f;  // Its height when squashed,
    float y2 = 1;      // and when stretched.

private:
    void onStart() override;
    void PlayAnim();
    void PlayAnim2();
    void EyeBlink();
    void EyeBlinkPlay();
};

// Shows the level's background, and lets two pets take turns with a rest between.
class PetAnimation : public Component {
public:
    static inline Ref<PetAnimation> obj;
    static inline int& Bgindex = perRun(0);  // The level's picture, from 1; 0 or less is none.

    Ref<Animator> Pet_One, Pet_Two;
    std::vector<Ref<Object>> Bgs;

    void HidePet();

private:
    void onStart() override;
    void ShowPetAnim();
};

// On each pet: the last frame of its clip calls AnimDone to hand over to the other.
class AfterAnimation : public Component {
public:
    static inline int& num = perRun(1);  // The pet to show next. It carries over from level to level.

    void AnimDone();
};

}  // namespace tarnwick
