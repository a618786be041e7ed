/*
 * Publishes itself, outlives scene changes and starts with the fade off.
 */
#include "screens/fade_image.h"

namespace tarnwick {

void FadeImage::onCreate() {
    Instance = this;
    object().keepAcrossScenes();
    SetFade(false);
}

}  // namespace tarnwick
