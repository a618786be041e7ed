#include "rules/engine/level/level_parser.h"

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/render/label.h"
#include "platform/storage/files.h"
#include "presentation/character_motions.h"
#include "progress/store_manager.h"
#include "rules/engine/level/level_document.h"

namespace tarnwick {
namespace {

constexpr float messageSeconds = 4;

std::shared_ptr<LevelDocument> tryParse(std::string_view text, std::string_view origin) {
    try {
        return std::make_shared<LevelDocument>(text);
    } catch (const LevelFileError& error) {
        log::warn("The {} level file is not usable: {}", origin, error.what());
        return nullptr;
    }
}

Label* messageLabel() {
    const Object* holder = findObject("messageTxt");
    return holder ? holder->get<Label>() : nullptr;
}

}  // namespace

void KovoLevelParserXML::onCreate() {
    loadScene(1);
    GameConfigs2015::UpdateXMLEvent.subscribe(*this, &KovoLevelParserXML::ReadXML);
    loadXmlData();
    StoreManager::SetPrefs();
    // Not left to the first frame, which the change of scene could forestall.
    mee = this;
    object().keepAcrossScenes();
}

void KovoLevelParserXML::loadXmlData() {
    const std::string path = StoreManager::APP_PERSISTENT_PATH();
    if (const std::optional<std::string> cached = readFile(path)) {
        log::debug("Reading the level file {} ({} bytes)", path, cached->size());
        if (auto document = tryParse(*cached, "cached")) return xmlReady(std::move(document));
    }
    readLocalData();
}

void KovoLevelParserXML::readLocalData() {
    showMessage("XML from Resources");
    log::debug("Reading the built-in level file");
    xmlReady(std::make_shared<LevelDocument>(app::readAsset("levels/zeviraruv.xml")));
}

void KovoLevelParserXML::xmlReady(std::shared_ptr<LevelDocument> document) {
    xmlDoc = std::move(document);
    GameIsReadyToplay = true;
    getTotalLevels();
    StoreManager::fitStarsToLevels();
}

void KovoLevelParserXML::getTotalLevels() {
    StoreManager::mapLevels = xmlDoc->mapLevels();
    StoreManager::challengeLevels = xmlDoc->challengeLevels();
}

// The file read at launch is the one on disk, so without a download there is nothing to read again.
void KovoLevelParserXML::ReadXML() {
    internet.whenKnown(*this, [this] {
        if (isXMLFromResource || !internet.isOn() || app::settings().levelsUrl.empty())
            keepOrLoad();
        else
            loadchocodata();
    });
}

void KovoLevelParserXML::keepOrLoad() {
    if (!xmlDoc) loadXmlData();
}

void KovoLevelParserXML::loadchocodata() {
    app::fetch({.url = app::settings().levelsUrl}, *this, [this](const HttpResponse& answer) { Completed(answer); });
}

// The cached copy is touched only once there is a whole, usable file to put in its place.
void KovoLevelParserXML::Completed(const HttpResponse& answer) {
    log::debug("Download Completed in callback");
    auto document = answer.ok() ? tryParse(answer.body, "downloaded") : nullptr;
    if (!document) return keepOrLoad();
    xmlReady(std::move(document));
    CopyXmlDocument(answer.body, StoreManager::APP_PERSISTENT_PATH());
}

bool KovoLevelParserXML::CopyXmlDocument(const std::string& oldfile, const std::string& newfile) {
    log::debug("file path :: {} ({} bytes)", newfile, oldfile.size());
    if (replaceFile(newfile, oldfile)) return true;
    log::warn("The level file could not be saved as {}", newfile);
    return false;
}

void KovoLevelParserXML::getMyLevelDataByIndex(int index) {
    if (!xmlDoc) throw LevelFileError("no level file is loaded");
    xmlDoc->readAttributes(index, currentLevelVo);
    PetAnimation::Bgindex = xmlDoc->backgroundOf(index);
}

std::shared_ptr<BoardColumns> KovoLevelParserXML::getMyBoardColumnsData(int /*levelNumber*/) {
    isanimalRescueGame = false;
    if (!xmlDoc) return nullptr;

    const int number = StoreManager::openedLevel;
    std::string message = fmt::format("Level {} cannot be opened", number);
    try {
        getMyLevelDataByIndex(number);
        LevelDocument::Layout layout = xmlDoc->readBoard(currentLevelVo);
        isanimalRescueGame = layout.guarded;
        return std::make_shared<BoardColumns>(std::move(layout.columns));
    } catch (const LevelFileError& error) {
        log::warn("{}: {}", message, error.what());
        if (dynamic_cast<const UnevenRowsError*>(&error)) message += "\nDigits Error in " + currentLevelVo.myBoardID;
    }
    refuseLevel(message);
    return nullptr;
}

void KovoLevelParserXML::refuseLevel(const std::string& message) {
    if (!mee || !mee->notice) return showMessage(message);
    mee->notice->text = message;
    Object& plate = *mee->notice->object().parent();
    plate.setActive(true);
    mee->hidingNotice_.cancel();
    mee->hidingNotice_ = mee->after(messageSeconds, [&plate] { plate.setActive(false); });
}

void KovoLevelParserXML::showMessage(const std::string& text) {
    Label* label = messageLabel();
    if (!label) return;
    label->text = text;
    if (!mee) return;
    mee->hidingMessage_.cancel();
    mee->hidingMessage_ = mee->after(messageSeconds, hidemsg);
}

void KovoLevelParserXML::hidemsg() {
    if (Label* label = messageLabel()) label->text.clear();
}

void KovoLevelParserXML::checkSkipLevelButton() {
    const std::string on = gameConfigs::attribute("skip", "On").value_or("");
    log::debug("Skip value :: {}", on);
    if (on == "1") gameConfigs::skipSwitch = true;
}

}  // namespace tarnwick
