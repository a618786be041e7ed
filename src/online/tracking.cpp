#include "online/endpoint.h"
#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/preferences.h"

namespace tarnwick {
namespace {

// Holds a referrer that has yet to be delivered, and "yes" once one has been.
constexpr const char* referrerKey = "sentref";

// The log names the report but never its values, one of which is the player's e-mail address.
void report(Component& sender, const char* what, std::string address, std::function<void(bool)> done = {}) {
    app::fetch({.url = std::move(address)}, sender, [what, done = std::move(done)](const HttpResponse& answer) {
        if (answer.ok())
            log::debug("The {} was reported", what);
        else
            log::warn("The {} could not be reported: {}", what, answer.error);
        if (done) done(answer.ok());
    });
}

std::string tracking(const std::string& page) {
    return endpoint(app::settings().trackingUrl, "/gamedownload/" + page);
}

std::string before(const std::string& text, char separator) {
    return text.substr(0, text.find(separator));
}

}  // namespace

void gameConfigs::installstore() {
    report(*this, "install", tracking("installcount.php?gamesid=" + percentEncode(gamePackageID)));
}

void gameConfigs::clickstorePHP(const std::string& to, const std::string& typee) {
    report(*this, "click",
           tracking(fmt::format("click.php?click_from={}&click_to={}&click_type={}", percentEncode(gamePackageID),
                                percentEncode(to), percentEncode(typee))));
}

// A referrer too short to send leaves the way open for a later one.
void GameConfigs2015::myreferrer(const std::string& myref) {
    if (processingRef) return;
    const std::string stored = prefs().getString(referrerKey, "no");
    if (stored == "yes") return;
    if (myref.size() > 2) {
        prefs().setString(referrerKey, myref);
        referrerstore(myref);
    } else if (stored.size() >= 4) {
        log::debug("Trying the stored referrer again");
        referrerstore(stored);
    }
}

// A referrer is the game that it came from, and may go on with "_" and the kind of promotion.
void GameConfigs2015::referrerstore(const std::string& referrer) {
    processingRef = true;
    std::string page = fmt::format("download.php?download_from={}&download_to={}", percentEncode(before(referrer, '_')),
                                   percentEncode(gameConfigs::gamePackageID));
    if (const std::size_t split = referrer.find('_'); split != std::string::npos)
        page += "&d_type=" + percentEncode(before(referrer.substr(split + 1), '_'));
    report(*this, "referrer", tracking(page), [this](bool delivered) {
        processingRef = false;
        if (delivered) prefs().setString(referrerKey, "yes");
    });
}

void GameConfigs2015::OnEmail(const std::string& email) {
    if (email == "no") return log::debug("The host has no e-mail address");
    storeEmail(email);
}

void GameConfigs2015::storeEmail(const std::string& email) {
    const std::string address = email.find(".xml") != std::string::npos ? before(email, '.') : email;
    const std::string path = fmt::format("/apps/vexlo_emailid.php?emailid={}&gameno={}", percentEncode(address),
                                         gameConfigs::mee->gameXML_ID);
    report(*this, "e-mail address", endpoint(app::settings().registrationUrl, path));
}

}  // namespace tarnwick
