#pragma once

#include "platform/scene/scene.h"

// What is drawn above every scene, for the whole run.
namespace tarnwick {

class AsyncLevelLoadingAnim;
class ExitPage;

void addFade(Object& root);
AsyncLevelLoadingAnim& addLoadingWheel(Object& root);
void addLaunchBar(Object& root);
ExitPage& addExitPage(Object& root);
void addSaveNotice(Object& root);

}  // namespace tarnwick
