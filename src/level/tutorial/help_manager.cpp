/*
 * Runs the popup of help pages from a queue of page numbers. StartHelp fills the queue and opens
 * the modal, createHelp slides the popup in if needed and schedules showPage, and HideHelpPopup
 * either moves on to the next number or closes everything. The popup counts as open while a page
 * is shown or still on its way.
 */
#include "level/tutorial/help_manager.h"

#include <charconv>
#include <ranges>

#include "platform/log.h"
#include "platform/tween/tween.h"
#include "presentation/sound_player.h"
#include "rules/engine/level_pages.h"
#include "rules/pieces/line_claims.h"

namespace tarnwick {
namespace {

constexpr float slideTime = 0.5f;
constexpr int clockPage = 17;
constexpr int firstPageThatMovesTheButton = 21;

}  // namespace

HelpManager* HelpManager::Instance() {
    if (!_instance) _instance = findComponent<HelpManager>();
    return _instance.get();
}

void HelpManager::onCreate() {
    if (!hasPage(CurrentHelpNo)) return;
    defaultPos = object().localPosition;
    const NormalPiece* plain = findComponent<NormalPiece>();
    if (!plain) return;
    // The order of the components is kept, because the demonstrations use a piece kind as an index
    // into this list.
    for (const auto& component : plain->object().components())
        if (auto* kind = dynamic_cast<PieceDefinition*>(component.get())) PiecesTypes.emplace_back(kind);
}

void HelpManager::StartHelp(std::string_view HelpNos, bool needHelpBG) {
    modal_.open();
    NeedHelpBG = needHelpBG;
    // "1#2#7" appends 1, 2 and 7. A part that is not a number leaves its new entry at 0, for which
    // hasPage has no page.
    for (const auto digits : std::views::split(HelpNos, '#'))
        std::from_chars(digits.data(), digits.data() + digits.size(), currentLevelHelps.emplace_back());
    // When a page is already up or coming, the new numbers just wait behind those in the queue.
    if (!isOpen() && !currentLevelHelps.empty()) showNext(true);
}

void HelpManager::showNext(bool isOffHelp) {
    const int helpNo = currentLevelHelps.front();
    currentLevelHelps.pop_front();
    createHelp(helpNo, isOffHelp);
}

void HelpManager::createHelp(int helpNo, bool isOffHelp) {
    if (!hasPage(helpNo)) {
        modal_.close();
        return;
    }
    if (isOffHelp) ShowHelpPopup();
    // The page waits for the slide to end; a following page has no slide to wait for.
    coming_ = after(isOffHelp ? slideTime : 0, [this, helpNo] { showPage(helpNo); });
}

void HelpManager::showPage(int helpNo) {
    log::debug("____ help{}", helpNo);
    Tint->setActive(true);
    if (helpNo >= firstPageThatMovesTheButton) ContinueBtn->localPosition = {0, -5.31f, -1};
    page_ = instantiate(HelpPrefabs[helpNo - 1], {}, &object());
    page_->localPosition = {0, helpNo == clockPage ? -5.67f : 0, 0};
}

void HelpManager::ShowHelpPopup() {
    if (!NeedHelpBG && HelpBG) HelpBG->setActive(false);
    tween::moveTo(object(), {0, 0}, slideTime).linear();
}

void HelpManager::HideHelpPopup() {
    // Or the page that is on its way would arrive in a popup that has left.
    if (coming_.pending()) return;
    Tint->setActive(false);
    if (const Ref<Object> page = std::exchange(page_, nullptr)) page->destroy();
    if (!currentLevelHelps.empty()) return showNext(false);

    modal_.close();
    tween::moveLocalTo(object(), axes(defaultPos), slideTime).linear();
    HelpHiddenEvent.raise(slideTime);
}

void HelpManager::dismiss() {
    if (!isOpen()) return;
    // HideHelpPopup returns at once while a page is pending and goes on while numbers are queued,
    // so both must be cleared before it is called.
    coming_.cancel();
    currentLevelHelps.clear();
    HideHelpPopup();
}

bool HelpManager::backKey() {
    RPlayer::playButtonClick();
    dismiss();
    return true;
}

void HelpContinue::onPointerDown() {
    RPlayer::playButtonClick();
    HelpManager::Instance()->HideHelpPopup();
}

}  // namespace tarnwick
