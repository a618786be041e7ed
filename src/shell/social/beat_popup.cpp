/*
 * Fills and animates a popup that compares two scores, then leads on to the map. Opening reads the
 * friend's score, name, picture and push token from the score strip's statics, so these must be
 * set first. Filling in the texts also sends the push request, and closing loads the map a second
 * later.
 */
#include "shell/social/beat_popup.h"

#include "online/endpoint.h"
#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/tween/tween.h"
#include "rules/engine/level/level_parser.h"
#include "shell/scene_change.h"
#include "shell/social/list_rows.h"
#include "shell/social/score_strip.h"

namespace tarnwick {
namespace {

using Strip = SliderControlHorizontal;

// Without a space, find gives npos and substr keeps the whole name: "Ada B" gives "Ada", and "Ada"
// stays "Ada".
std::string firstWord(const std::string& name) {
    return name.substr(0, name.find(' '));
}

}  // namespace

void LcFBShare::onCreate() {
    Obj = this;
    // The parts start at no size, so that the opening tweens have something to grow from.
    for (const Ref<Object>& part : {CloseBtn, FbPopup, FbBt}) part->setScale(0);
}

void LcFBShare::FBPopupTween() {
    ShowFBpopupLc(Strip::beatedScore, Strip::beatedPersonName, Strip::beatedPic);
    tween::scaleTo(*FbPopup, {1, 1, 1}).delay(0.1f);
    tween::scaleTo(*FbBt, {buttonScale, buttonScale, 1}).delay(0.3f);
    tween::scaleTo(*CloseBtn, axes(Vec3{buttonScale})).delay(0.5f).ease(Ease::OutBack);
}

void LcFBShare::ShowFBpopupLc(const std::string& score, const std::string& beatedname, const Sprite& beatedPic) {
    showPortrait(*MyProfilepic->ProfilePic, GameStateManager::UserTexture);
    showPortrait(*FrndProfilepic, beatedPic);
    FrndScoreText->text = score;
    MyscoreTxt->text = std::to_string(Strip::CurrentPlayerLevelScore);
    myName->text = firstWord(GameStateManager::Username);
    beatedName->text = firstWord(beatedname);
    // The score is read back from its label, so this must follow the line that sets it. The full
    // name is sent, not the shortened one.
    sendPush(Strip::beatedPushtoken, GameStateManager::Username, MyscoreTxt->text,
             std::to_string(KovoLevelParserXML::currentLevel));
}

void LcFBShare::sendPush(const std::string& histoken, const std::string& hisname, const std::string& hisscore,
                         const std::string& hislevel) {
    // Each value is encoded, since a space or an "&" in a name would otherwise break up the query.
    const std::string path =
        fmt::format("/mobilegames/pushwoosh_tarnwick.php?histoken={}&hisname={}&hisscore={}&hislevel={}",
                    percentEncode(histoken), percentEncode(hisname), percentEncode(hisscore), percentEncode(hislevel));
    app::fetch({.url = endpoint(app::settings().pushUrl, path)}, *this, [](const HttpResponse& answer) {
        if (answer.ok())
            log::debug("The push request finished: {}", answer.body);
        else
            log::debug("The push request failed: {}", answer.error);
    });
}

void LcFBShare::FBpopupClose() {
    IsFBscoreBeated = false;
    HideFbPopTween();
}

void LcFBShare::HideFbPopTween() {
    CloseBtn->setActive(false);
    for (const Ref<Object>& part : {FbPopup, FbBt}) {
        // A tween still waiting or running would scale the part up again after it is set to 0.
        tween::stop(*part);
        part->setScale(0);
    }
    after(1, GotoLevelSelection);
}

void LcFBShare::GotoLevelSelection() {
    loadWithWheel(sceneName::map);
}

}  // namespace tarnwick
