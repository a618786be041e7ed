#include "shell/online/promotions.h"

#include <algorithm>

#include "online/game_configs.h"
#include "online/remote_pictures.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/collider.h"
#include "platform/tween/tween.h"
#include "rules/goals/winning_conditions.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

// Links of one or two characters are ignored, as is the empty one that a missing attribute yields.
void openPromotion(const std::string& link) {
    if (link.size() > 2) app::openUrl(link);
}

}  // namespace

void PromotedPicture::download(const std::string& address) {
    fetchPicture(address, *this, [this](const Sprite& picture) {
        auto* renderer = object().get<SpriteRenderer>();
        if (!renderer) return;
        const Vec2 fit = frame / picture.size();
        renderer->sprite = picture;
        // The smaller ratio keeps the picture's proportions and the whole of it inside the frame:
        // a 4 by 4 picture in a 2 by 1 frame has ratios 0.5 and 0.25, and is drawn 1 by 1.
        renderer->size = picture.size() * std::min(fit.x, fit.y);
        if (auto* collider = object().get<Collider>()) collider->setEnabled(true);
        if (standIn) standIn->setActive(false);
        if (caption) caption->setActive(true);
    });
}

void TryitButton::onCreate() {
    // The object's name must begin with a number, because std::stoul throws on anything else.
    no = std::stoul(object().name);
    object().setActive(false);
}

void TryitButton::onEnable() {
    GameConfigs2015::ClaimedSuccessEvent.subscribe(*this, &TryitButton::hideFreeLivesBG);
}

void TryitButton::onDisable() {
    GameConfigs2015::ClaimedSuccessEvent.unsubscribe(*this);
}

void TryitButton::LoadImage() {
    // The list is rebuilt at each opening and may have become shorter than the row of tiles, so
    // the index is checked here and again in AfterClick.
    if (no < GameConfigs2015::allMoregamesImgData.size()) download(GameConfigs2015::allMoregamesImgData[no]);
}

void TryitButton::onPointerTap() {
    if (!MoreGamesList::CanMoreGamesClick || WinningConditions::Maxlevelplayed) return;
    tween::punchScale(object(), Vec2{0.5f}, 0.5f);
    log::debug("More games: tile {}", no);
    // The short wait lets the punch be seen before the link opens.
    after(0.2f, &TryitButton::AfterClick);
}

void TryitButton::AfterClick() {
    if (no < GameConfigs2015::allMoregamesLinkData.size()) openPromotion(GameConfigs2015::allMoregamesLinkData[no]);
}

void TryitButton::hideFreeLivesBG() {
    TargetBoard& board = *TargetBoard::obj;
    board.HideFreeLivesPage();
    for (const Ref<Object>& button : {board.FreeLiveDownLoad, board.FreeLiveClaim})
        tween::scaleTo(*button, {0, 0}, 0.3f).delay(0.2f).ease(Ease::InBack);
}

// The tiles are given a step in which to hide themselves.
void MoreGamesList::onEnable() {
    GameConfigs2015::setMoreGames();
    whenEmpty->setActive(GameConfigs2015::allMoregamesLinkData.empty());
    after(0, &MoreGamesList::showTiles);
}

void MoreGamesList::showTiles() {
    for (const Ref<TryitButton>& tile : tiles) {
        tile->object().setActive(tile->no < GameConfigs2015::allMoregamesLinkData.size());
        if (tile->standIn->activeSelf()) tile->LoadImage();
    }
}

void ExitPageImage::init() {
    log::debug("Exit image loading....");
    // Without the attribute the address is empty.
    const std::string linkToTryMeImageLink = gameConfigs::attribute("exitpopupimg", "img").value_or("");
    download(linkToTryMeImageLink);
}

void ExitPageImage::AfterClick() {
    const std::string linkToTryMe = gameConfigs::attribute("exitpopupimg", "linkto").value_or("");
    openPromotion(linkToTryMe);
}

void DownloadFreeGame::onCreate() {
    download(GameConfigs2015::DownLoadFreegameImg);
}

void BeforeLc::Delayadd() {
    // The hook is passed over when no gameConfigs instance exists.
    if (gameConfigs::mee) gameConfigs::mee->runActions(gameConfigs::LEVELCOMPLETE_page);
}

}  // namespace tarnwick
