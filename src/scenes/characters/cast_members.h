#pragma once

#include <functional>

#include "scenes/ui/widgets.h"

// The cast. Each stands with its feet on `at`, `heightPx` design pixels tall, and comes with its clips and the
// component that drives them, both on the object returned. That object's own scale is 1, free for tweens.
namespace tarnwick {

// Beside the board, with monkeyAnims.
Object& addMonkey(Object& parent, ui::Place at, float heightPx);

// The maker's penguin. He moonwalks in from the right to `at` in two seconds, calls `moonWalkEnded`, and idles once
// his Animator's "PobbinCount" is 0.
Object& addLogoMascot(Object& parent, ui::Place at, float heightPx, std::function<void()> moonWalkEnded);

// The same penguin with PobbincharAnim, passing the time by himself.
Object& addPenguin(Object& parent, ui::Place at, float heightPx);

// The guard of the rescue levels, with FoxAnimss.
Object& addGuardBear(Object& parent, ui::Place at, float heightPx);

// The pets, with AfterAnimation. Their Animators are for PetAnimation.
Object& addFrog(Object& parent, ui::Place at, float heightPx);
Object& addChick(Object& parent, ui::Place at, float heightPx);

// The rabbit who marks the player's place on the map, with LS_CharAnim.
Object& addMapWalker(Object& parent, ui::Place at, float heightPx);

// The monkey of the level-complete page, who cheers until his MainCharacter is stopped, and of the level-fail page.
Object& addCheeringMonkey(Object& parent, ui::Place at, float heightPx);
Object& addSadMonkey(Object& parent, ui::Place at, float heightPx);

// A chick of the level-complete page, with CharacterLevelComplete, and a frog of a won challenge's prize, with
// LevelCompleteCharacterAnim. Each dances while it is shown: its parts carry ButtonAnims.
Object& addDancingChick(Object& parent, ui::Place at, float heightPx);
Object& addDancingFrog(Object& parent, ui::Place at, float heightPx);

}  // namespace tarnwick
