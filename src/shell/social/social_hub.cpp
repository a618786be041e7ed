/*
 * Runs the hub's start-up, its internet probe, the pause as a level opens, the share texts and the
 * steps after sign-in. Creation starts the probe, and callers who need its result wait through
 * whenProbed instead of reading the flag early. The sign-in steps gather the player's picture and
 * name before loading counts as done. The remaining methods read a score and handle the score
 * column.
 */
#include "shell/social/social_hub.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "online/game_configs.h"
#include "online/game_services.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "presentation/find_or_create.h"
#include "rules/engine/level/level_parser.h"
#include "rules/goals/winning_conditions.h"
#include "shell/page_requests.h"

namespace tarnwick {

FBMainMenu& FBMainMenu::Instance() {
    return findOrCreate(_instance, "FBMainMenu");
}

void FBMainMenu::onCreate() {
    _instance = this;
    object().keepAcrossScenes();
    app::keepScreenAwake(true);
    HasInternetConnection();
}

void FBMainMenu::HasInternetConnection() {
    // Without a network no probe starts, so IsInternetON keeps its value and whenProbed calls back
    // at once.
    if (app::networkReachable()) checkAuthentication();
}

void FBMainMenu::checkAuthentication() {
    constexpr float patience = 5;
    const Settings& settings = app::settings();
    // The levels address stands in when no probe address is set. With neither, there is no probe.
    const std::string& address = settings.probeUrl.empty() ? settings.levelsUrl : settings.probeUrl;
    if (address.empty()) return;

    log::debug("Has internet... Check Authentication");
    probing_ = true;
    // That the page opens is all that matters, so its body is not waited for.
    app::fetch({.url = address, .timeout = patience, .maxBytes = 1}, *this, [this](const HttpResponse& answer) {
        // Integer division accepts any 2xx status: 204 gives 2, while 301 gives 3 and counts as
        // offline.
        IsInternetON = answer.status / 100 == 2;
        probing_ = false;
        // The result is stored and probing_ cleared before listeners run, so one that calls
        // whenProbed again is answered at once. Emptying the event first means each listener is
        // called for one probe only.
        std::exchange(probed_, {}).raise();
    });
}

void FBMainMenu::whenProbed(Component& listener, std::function<void()> call) {
    // Without a hub the call is made straight away, and no hub is created for it.
    if (_instance && _instance->probing_)
        _instance->probed_.subscribe(listener, std::move(call));
    else
        call();
}

void FBMainMenu::makeGamePause() {
    start(makeGamePause(1));
}

Routine FBMainMenu::makeGamePause(float f) {
    opening_.open();
    co_await seconds(f);
    opening_.close();
    // A showhelp of 0 means this routine has no clock to start, so it ends after the pause.
    if (KovoLevelParserXML::currentLevelVo.showhelp == 0) co_return;
    if (auto* referee = findComponent<WinningConditions>()) {
        log::debug("------------startTImer");
        referee->StartTimer();
    }
}

void FBMainMenu::getDynamicGameURL() {
    // Until the configuration has loaded, GAME_URL keeps what it had.
    if (!gameConfigs::mee || !gameConfigs::mee->xmlDoc) return;
    if (const auto link = gameConfigs::attribute("shareLink", "urlFB"))
        GAME_URL = *link;
    else
        Util::LogError("The configuration has no shareLink/urlFB");
}

std::string FBMainMenu::ShareLevelComplete() {
    getDynamicGameURL();
    return fmt::format(
        "I am on a roll! I earned 3 stars when completing Level {} in Tarnwick, Play for free and see how you measure "
        "up!",
        KovoLevelParserXML::currentLevel);
}

std::string FBMainMenu::ShareOnBeat() {
    getDynamicGameURL();
    return fmt::format("I beat {}'s high score on Level {} in Tarnwick! Come claim the top spot for yourself!",
                       beatenFriendName, KovoLevelParserXML::currentLevel);
}

void FBMainMenu::OnHideGame(bool isGameShown) {
    setTimeScale(isGameShown ? 1 : 0);
}

void FBMainMenu::OnLoggedIn() {
    ask(pageRequests.hideLoginPopup);
    LoadPictureAPI(Util::GetPictureURL("me", pictureSize, pictureSize),
                   [this](const Sprite& picture) { MyPictureCallback(picture); });
    // The wish to share is used up here, so a later sign-in does not repeat it. An invitation
    // comes first, then a beaten score if that popup is present, then the completed level.
    if (!std::exchange(IsShareOnLoggedIn, false)) return;
    if (FBLoginButton::Obj && FBLoginButton::Obj->InviteFbShare)
        InviteShare();
    else if (findObject("FBShareBeatedpopup"))
        ShareOnBeat();
    else
        ShareLevelComplete();
}

void FBMainMenu::MyPictureCallback(const Sprite& texture) {
    if (!texture) return;
    GameStateManager::UserTexture = texture;
    haveUserPicture = true;
    checkIfUserDataReady();
}

void FBMainMenu::checkIfUserDataReady() {
    // The state moves on only from waiting for player data, and only with both picture and name
    // present.
    if (loadingState == LoadingState::WAITING_FOR_INITIAL_PLAYER_DATA && haveUserPicture &&
        !GameStateManager::Username.empty())
        loadingState = LoadingState::DONE;
}

int FBMainMenu::getScoreFromEntry(const nlohmann::json& obj) {
    const auto score = obj.find("score");
    // A missing or non-numeric score counts as 0, and a fraction is cut off, so 12.7 gives 12.
    return score != obj.end() && score->is_number() ? score->get<int>() : 0;
}

bool FBMainMenu::IsInTournamentArea(Vec2 p) const {
    // On a screen 1920 wide with a column of 512, x must be above 1408.
    return p.x > screenSize().x - static_cast<float>(tournamentWidth);
}

void FBMainMenu::ScrollTournament(float delta) {
    // The lower bound is applied last because the upper one can be negative: a length of 1000 on a
    // screen 1080 high gives -80, which becomes 0. A length of 2000 allows 0 to 920.
    scrollPosition.y = std::max(0.f, std::min(scrollPosition.y + delta, tournamentLength - screenSize().y));
}

}  // namespace tarnwick
