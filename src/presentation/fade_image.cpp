/*
 * Publishes the overlay through Instance and hides it as soon as it is created.
 */
#include "presentation/fade_image.h"

namespace tarnwick {

void FadeImage::onCreate() {
    Instance = this;
    object().keepAcrossScenes();
    SetFade(false);
}

void setFade(bool on) {
    if (FadeImage::Instance) FadeImage::Instance->SetFade(on);
}

}  // namespace tarnwick
