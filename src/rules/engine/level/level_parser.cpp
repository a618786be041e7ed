#include "rules/engine/level/level_parser.h"

#include "platform/host/app.h"
#include "platform/log.h"
#include "presentation/character_motions.h"
#include "rules/engine/level/level_document.h"

namespace tarnwick {
namespace {

// A file from outside must also hold every level that it counts, or it would leave those refused, offline too.
std::shared_ptr<LevelDocument> tryParse(std::string_view text, std::string_view origin) {
    try {
        auto document = std::make_shared<LevelDocument>(text);
        document->checkEveryLevel();
        return document;
    } catch (const LevelFileError& error) {
        log::warn("The {} level file is not usable: {}", origin, error.what());
        return nullptr;
    }
}

}  // namespace

void KovoLevelParserXML::onCreate() {
    loadScene(1);
    if (services.refreshAsked) services.refreshAsked->subscribe(*this, &KovoLevelParserXML::ReadXML);
    loadXmlData();
    services.launched();
    // Not left to the first frame, which the change of scene could forestall.
    mee = this;
    object().keepAcrossScenes();
}

// A cached copy that is not usable is left for the next good download to replace, as it is a level file's only copy
// where someone has been editing it.
void KovoLevelParserXML::loadXmlData() {
    if (const std::optional<std::string> cached = services.readCached()) {
        if (auto document = tryParse(*cached, "cached")) return xmlReady(std::move(document));
        log::warn("The built-in levels are played until a download replaces the cached copy");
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
}

void KovoLevelParserXML::getTotalLevels() {
    services.counted(xmlDoc->mapLevels(), xmlDoc->challengeLevels());
}

// The file read at launch is the one on disk, so without a download there is nothing to read again.
void KovoLevelParserXML::ReadXML() {
    services.whenKnown(*this, [this] {
        if (isXMLFromResource || !services.isOn() || !services.download)
            keepOrLoad();
        else
            loadchocodata();
    });
}

void KovoLevelParserXML::keepOrLoad() {
    if (!xmlDoc) loadXmlData();
}

void KovoLevelParserXML::loadchocodata() {
    if (!services.download) return keepOrLoad();
    services.download(*this, [this](const std::optional<std::string>& text) { Completed(text); });
}

// The cached copy is touched only once there is a whole, usable file to put in its place.
void KovoLevelParserXML::Completed(const std::optional<std::string>& text) {
    auto document = text ? tryParse(*text, "downloaded") : nullptr;
    if (!document) return keepOrLoad();
    xmlReady(std::move(document));
    CopyXmlDocument(*text, services.cachedPath());
}

bool KovoLevelParserXML::CopyXmlDocument(const std::string& oldfile, const std::string& newfile) {
    return services.save(oldfile, newfile);
}

void KovoLevelParserXML::getMyLevelDataByIndex(int index) {
    if (!xmlDoc) throw LevelFileError("no level file is loaded");
    xmlDoc->readAttributes(index, currentLevelVo);
    PetAnimation::Bgindex = xmlDoc->backgroundOf(index);
}

std::shared_ptr<BoardColumns> KovoLevelParserXML::getMyBoardColumnsData(int /*levelNumber*/) {
    isanimalRescueGame = false;
    if (!xmlDoc) return nullptr;

    const int number = services.chosenLevel ? services.chosenLevel() : currentLevel;
    std::string message = fmt::format("Level {} cannot be opened", number);
    try {
        getMyLevelDataByIndex(number);
        LevelDocument::Layout layout = xmlDoc->readBoard(currentLevelVo);
        LevelDocument::requireAGoal(currentLevelVo, layout);
        isanimalRescueGame = layout.guarded;
        return std::make_shared<BoardColumns>(std::move(layout.columns));
    } catch (const LevelFileError& error) {
        log::warn("{}: {}", message, error.what());
        if (dynamic_cast<const UnevenRowsError*>(&error)) message += "\nDigits Error in " + currentLevelVo.myBoardID;
    }
    services.refuseLevel(message);
    return nullptr;
}

void KovoLevelParserXML::showMessage(const std::string& text) {
    services.showMessage(text);
}

void KovoLevelParserXML::hidemsg() {
    services.hideMessage();
}

void KovoLevelParserXML::checkSkipLevelButton() {
    services.checkSkipLevel();
}

}  // namespace tarnwick
