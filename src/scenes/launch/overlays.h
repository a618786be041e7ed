#pragma once

#include "platform/scene/scene.h"

// What is drawn above every scene, for the whole run.
namespace tarnwick {

class AsyncLevelLoadingAnim;

void addFade(Object& root);
AsyncLevelLoadingAnim& addLoadingWheel(Object& root);
void addLaunchBar(Object& root);
void addExitPage(Object& root);

}  // namespace tarnwick
