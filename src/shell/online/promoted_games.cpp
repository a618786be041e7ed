/*
 * Turns the promotion entries of the remote configuration into picture addresses and store links,
 * and picks the one game offered in return for free lives. The lists live in statics that the
 * more-games page and the posters read, and each reading of the configuration rebuilds them. The
 * choice of game also depends on two preferences: the game being claimed and the record of those
 * already offered.
 */
#include <algorithm>

#include "online/endpoint.h"
#include "online/game_configs.h"
#include "online/remote_pictures.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "shell/online/promotions.h"

namespace tarnwick {
namespace {

constexpr const char* claimingKey = "CClaiming";  // The game that the player went to install.
constexpr const char* offeredKey = "newgames";    // Every game offered so far, each after a "_".

// The identifiers that a kind of entry lists. One without a "/" names no picture.
std::vector<std::string> promotedGames(const std::string& element) {
    std::vector<std::string> games = gameConfigs::attributes(element, "packageID");
    std::erase_if(games, [&element](const std::string& game) {
        if (game.find('/') != std::string::npos) return false;
        log::warn("The {} \"{}\" is skipped: its identifier has no \"/\"", element, game);
        return true;
    });
    return games;
}

// Where the games' pages are: the server that the document names, or else the one that has their pictures.
std::string storeServer() {
    if (const auto named = gameConfigs::attribute("store", "Host")) return *named;
    const std::string& folder = GameConfigs2015::MoreGamesPngLocation;
    const std::size_t scheme = folder.find("://");
    return scheme == std::string::npos ? "" : folder.substr(0, folder.find('/', scheme + 3));
}

}  // namespace

void GameConfigs2015::setMoreGames() {
    if (gameConfigs::hasElement("DownLoadFreegame")) {
        DownLoadFreegameImg = gameConfigs::attribute("DownLoadFreegame", "FreegameImg").value_or("");
        DownLoadFreegameData = gameConfigs::attribute("DownLoadFreegame", "FreegameLink").value_or("");
    }
    const auto folder = gameConfigs::attribute("moregamepngs", "FolderLocation");
    // Leaving here keeps the folder and both lists from the previous reading.
    if (!folder) return log::debug("The configuration has no moregamepngs");
    // Must come before the loop, since getPngUrl puts this folder in front of each picture's name.
    MoreGamesPngLocation = *folder;
    // The two lists are cleared and filled together, because a tile uses one index for both its
    // picture and its link.
    allMoregamesImgData.clear();
    allMoregamesLinkData.clear();
    for (const std::string& game : promotedGames("moregame")) {
        log::debug("No={} MoreImg={} linkto={}", allMoregamesImgData.size(), getPngUrl(game), getLinkToUrl(game));
        allMoregamesImgData.push_back(getPngUrl(game));
        allMoregamesLinkData.push_back(getLinkToUrl(game));
    }
}

void GameConfigs2015::onMenuPageAdEvent() {
    if (!gameConfigs::hasElement("gamepngs")) log::debug("The configuration has no gamepngs");
    allgamesData = promotedGames("newgame");
    refreshNewGameData();
}

// A game being claimed keeps its place. Otherwise the first one not yet offered is taken: with
// "_a/b" on record and the list a/b, c/d, that is c/d. When none is left, currenGame stays empty
// and downLoadNewGame does nothing.
void GameConfigs2015::refreshNewGameData() {
    // Emptied first, so that the previous game's poster is not shown while the new one loads or
    // when there is none.
    newGamePic = {};
    currenGame = prefs().getString(claimingKey);
    if (currenGame.empty()) {
        const std::string offered = prefs().getString(offeredKey);
        const auto fresh = std::ranges::find_if(
            allgamesData, [&offered](const std::string& game) { return offered.find(game) == std::string::npos; });
        if (fresh == allgamesData.end()) return;
        currenGame = *fresh;
    }
    loadImage(getPngUrl(currenGame));
}

void GameConfigs2015::loadImage(const std::string& address) {
    log::debug("The free-lives poster is {}", address);
    fetchPicture(address, *mee, [](const Sprite& picture) { newGamePic = picture; });
}

std::string GameConfigs2015::getPngUrl(const std::string& identifier) {
    const std::size_t slash = identifier.find('/');
    // Without a folder, the picture's bare name would be looked up as a server's.
    if (slash == std::string::npos || MoreGamesPngLocation.empty()) return {};
    const std::string rest = identifier.substr(slash + 1);
    // "a/b/c" gives the folder followed by "b.jpg", and so does "a/b". The folder is joined as it
    // is, so it must bring its own closing slash.
    return MoreGamesPngLocation + rest.substr(0, rest.find('/')) + ".jpg";
}

std::string GameConfigs2015::getLinkToUrl(const std::string& identifier) {
    return endpoint(storeServer(), "/us/app/" + identifier);
}

void GameConfigs2015::downLoadNewGame() {
    if (currenGame.empty()) return;
    // Must be stored before trythis, which takes the game from this preference and not from
    // currenGame, so that the host can call it too.
    prefs().setString(claimingKey, currenGame);
    prefs().setString(offeredKey, prefs().getString(offeredKey) + "_" + currenGame);
    gameConfigs::jarToast("Come back and Claim after installed the game");
    trythis();
}

void GameConfigs2015::trythis() {
    app::openUrl("market://details?id=" + prefs().getString(claimingKey) + "&referrer=tarnwick_2lives");
}

}  // namespace tarnwick
