/*
 * Puts a privacy question on an overlay of its own and keeps the answer in the preferences, where
 * accepted reads it back. showFormIfRequired calls done at once if no form is needed, and
 * otherwise from the tap on one of the two buttons. The stored key is what stops a second asking.
 */
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "scenes/layers.h"
#include "scenes/online/adverts.h"
#include "scenes/ui/showcase.h"

namespace tarnwick {
namespace {

constexpr const char* answerKey = "AnalyticsConsent";

// Asks once, on a page over whatever scene is up, and stores the answer.
class ConsentForm : public ConsentService {
public:
    // Tests for the key and not for its value, so a stored 0, which is a refusal, also counts as
    // answered and is not asked about again.
    bool formRequired() const override { return !app::settings().analyticsUrl.empty() && !prefs().hasKey(answerKey); }
    bool accepted() const override { return prefs().getInt(answerKey) == 1; }

    void showFormIfRequired(Done done) override {
        if (!formRequired()) return done({});
        Object& screen = addOverlayCamera(object(), "ConsentScreen", consentOverlay);
        // The inner closure copies done and accept, since it is run by a tap, after this function
        // has returned.
        const auto answer = [&screen, done](bool accept) {
            return [&screen, done, accept] {
                prefs().setInt(answerKey, accept ? 1 : 0);
                screen.destroy();
                done({});
            };
        };
        ui::tint(screen, "ConsentTint", 0);
        Object& page = ui::popup(screen, "ConsentPage", "Your privacy", {460, 580}, {0, 0, -1});
        page.add<ui::PopIn>();
        ui::picture(page, "icons/info", {0, 176}, 92);
        ui::label(page, "May Tarnwick tell its makers that it has been installed?", {0, 80}, ui::body(27, 380));
        ui::label(page, "It sends one short message, with no name and no scores. The game is the same either way.",
                  {0, -16}, ui::body(22, 370));
        whenTapped(ui::buttonFace(page, "ConsentAccept", "Accept", {0, -128}, ui::Tone::Alt, 280), answer(true));
        whenTapped(ui::buttonFace(page, "ConsentDecline", "Decline", {0, -206}, ui::Tone::Alt, 280), answer(false));
    }
};

}  // namespace

ConsentService& addConsentForm(Object& parent) {
    return parent.addChild("Consent").add<ConsentForm>();
}

}  // namespace tarnwick
