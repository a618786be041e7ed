#pragma once

#include "platform/services/advert_service.h"
#include "platform/services/consent_service.h"
#include "scenes/ui/widgets.h"

// Adverts, consent and the promotion of other games.
namespace tarnwick {

// The four services and what uses them. They last for the run.
void addAdvertising(Object& root);
// The game's own advert cards, which need no network.
AdvertService& addHouseAdverts(Object& parent);
// The game's own consent form, which is required only when there is an address to report to.
ConsentService& addConsentForm(Object& parent);
// The hidden note with which a "watch" button says that there is nothing to watch.
void addNoAdvertNote(Object& button);

// Each of these takes the place of `standIn` when the configuration has something to promote.
void addMoreGamesTiles(Object& page, Object& standIn);
void addFreeGamePoster(Object& page, Object& standIn);
void addExitPromotion(Object& parent, Object& standIn);

// A face that makes a call when it is tapped.
Object& whenTapped(Object& face, std::function<void()> call);

}  // namespace tarnwick
