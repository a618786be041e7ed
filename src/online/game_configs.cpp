#include "online/game_configs.h"

#include <utility>

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/scene/scene.h"
#include "presentation/loading_wheel.h"

namespace tarnwick {

void gameConfigs::onCreate() {
    object().keepAcrossScenes();
    mee = this;
    if (!IsInternetON()) loadNextScene(5);
}

void gameConfigs::onStart() {
    checkSceneValues();
    loadBuiltInCopy();
    fetchDocument(xmlPaths3, [this] { loadBackupUrl(); });
}

void gameConfigs::onSceneLoaded() {
    if (AsyncLoaderObj) AsyncLoaderObj->hideme();
}

void gameConfigs::checkSceneValues() {
    const gameConfigs unset;
    if (gameName == unset.gameName) log::error("Nullll error gamename not mentioned...");
    if (gameXML_ID == unset.gameXML_ID) {
        gameXML_ID = 1;
        log::error("Nullll Error...You forgot to change gameXML_ID..?");
    }
    if (adAppID == unset.adAppID) log::error("The advert service's application identifier is not set");
    if (caption == unset.caption) jarToast("Check: Share Caption Missing");
    if (description == unset.description) jarToast("Check: Share description Missing");
    if (shareIconLink == unset.shareIconLink) jarToast("Check: Share shareIconLink Missing");
}

void gameConfigs::loadBuiltInCopy() {
    try {
        textAsset = app::readAsset("config/" + xmlNameInResouse + ".xml");
    } catch (const std::runtime_error&) {
        jarToast("Check: Not Found " + xmlNameInResouse + " XML in Resource");
    }
}

void gameConfigs::loadBackupUrl() {
    fetchDocument(backupLink, [this] { forlocalXML(); });
}

// An answer that is no configuration, such as an error page, is as good as none: the next source is tried.
void gameConfigs::fetchDocument(const std::string& address, std::function<void()> fallBack) {
    if (address.empty()) {
        fallBack();
        return;
    }
    app::fetch({.url = address}, *this, [this, fallBack = std::move(fallBack)](const HttpResponse& answer) {
        if (!answer.ok())
            log::warn("The configuration could not be fetched: {}", answer.error);
        else if (xmlparseNSetData(answer.body))
            return;
        fallBack();
    });
}

void gameConfigs::forlocalXML() {
    fromLocal = true;
    if (textAsset.size() > 2) xmlparseNSetData(textAsset);
}

// A watchdog for a launch without a network: by now the game should have moved on.
void gameConfigs::loadNextScene(float waitTime) {
    after(waitTime, [first = loadedSceneName()] {
        if (loadedSceneName() == first) log::error("opening scene");
    });
}

bool gameConfigs::IsInternetON() {
    return app::networkReachable();
}

void gameConfigs::showAsyncLoader() {
    if (AsyncLoaderObj) AsyncLoaderObj->showme();
}

void gameConfigs::jarToast(const std::string& msgg) {
    AddLog(msgg);
}

void gameConfigs::AddLog(const std::string& text) {
    log::debug("{}", text);
}

}  // namespace tarnwick
