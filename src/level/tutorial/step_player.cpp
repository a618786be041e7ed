/*
 * Puts the steps of the new-user help on the screen and waits for what ends each. callnewmessage
 * skips lessons that no longer work, takes the previous step down and hands the new one to show(),
 * which places the props and leaves a wait in next_. When that wait is over the help number is
 * advanced and callnewmessage runs again. Pieces, panels and buttons in use are moved in depth to
 * stand before the dimming, and highlightobjects remembers where they belong, so lowerEverything
 * has to run before anything is lifted anew.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

#include "level/tutorial/new_user_help.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/collider.h"
#include "platform/tween/tween.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/pieces/booster_strip.h"

namespace tarnwick {
namespace {

// A smaller z is nearer to the viewer: the dimming lies behind -3, its second layer between -3 and
// -6, and the hand in front of them all.
constexpr float beforeDimming = -3;
constexpr float beforeSecondLayer = -6;
constexpr float arrowDepth = -8.893459f;
constexpr float faintArrow = 0.3f;
constexpr float pauseBetweenSteps = 2.5f;
constexpr int colourBallUsed = 14;
constexpr float fullCellSize = 2.5f;  // Of the largest board, in the level's units.
constexpr float smallestHand = 0.8f;

NewUserHelp& help() {
    return *NewUserHelp::mee;
}

GameManager& gm() {
    return *GameManager::mee;
}

void put(Object& object, const HelpPlace& place) {
    if (place.local)
        object.localPosition = place.at;
    else
        object.setPosition(help().object().toWorld(place.at));
}

// A shrinking begun by the last step can still be running, as it takes 0.2 s of delay and 0.4 s of
// motion, and would pull against the growth if it were not stopped.
Tween grow(Object& object, float scale) {
    tween::stop(object);
    return tween::scaleTo(object, {scale, scale, scale});
}

// Null beyond the right or upper end of a smaller board. The coordinates must not be negative.
Board* cellAt(Cell at) {
    return at.x < gm().boardWidth && at.y < gm().boardHeight ? &gm().iBoard(at) : nullptr;
}

Object* pieceAt(Cell at) {
    const Board* cell = cellAt(at);
    return cell && cell->isFilled() ? cell->piece()->thisPiece.get() : nullptr;
}

// The cell must hold a piece. Its neighbours of the same colour are counted without itself, so one
// on the left and one on the right give 2, which makes a line of three.
bool standsInLine(const Board& cell) {
    using enum BoardDirection;
    const int colour = cell.piece()->slotNum;
    return cell.runLength(Left, colour) + cell.runLength(Right, colour) >= 2 ||
           cell.runLength(Top, colour) + cell.runLength(Bottom, colour) >= 2;
}

// An earlier move of the player's own, or a lucky cascade, may have taken the lesson's pieces away.
bool stillWorks(const HelpStep::Swap& swap) {
    if (!pieceAt(swap.from) || !pieceAt(swap.to)) return false;
    Board &from = *cellAt(swap.from), &to = *cellAt(swap.to);
    // Two pieces that act on each other as specials need no line.
    if (gm().specialToPosition(&to, from)) return true;
    // The colours of the live pieces are exchanged just for the test and must be put back before
    // returning. Both ends are tested, since either piece may complete the line.
    std::swap(from.piece()->slotNum, to.piece()->slotNum);
    const bool makesLine = standsInLine(from) || standsInLine(to);
    std::swap(from.piece()->slotNum, to.piece()->slotNum);
    return makesLine;
}

}  // namespace

void ButtonsHandler::callnewmessage() {
    int& number = NewUserHelp::CurrenthelpNumber;
    log::debug("Invoke callnewmessage called..{}", number);
    // Once play is over the idle step is shown instead, which ends the help.
    if (gm().gameState != GameState::GameActive) number = NewUserHelp::idle;
    const HelpStep* step = findHelpStep(number);
    // okBtnClickEvent changes the number that this reference reads. With the swap of step 38
    // spoilt it tries 39 and then stops at 40, which has no swap; after a last step it stops at
    // the idle one.
    for (; step && step->swap && !stillWorks(*step->swap); step = findHelpStep(number)) okBtnClickEvent();

    next_.cancel();
    // This comes after the loop because okBtnClickEvent can switch the dimming off.
    gm().transparentBg->setActive(true);
    help().frame1->setActive(false);
    stopArrowLoop();
    // Lifting records the present depth as the resting one, so pieces still lifted from the last
    // step would otherwise be left in front for good.
    lowerEverything();
    if (step) show(*step);
}

void ButtonsHandler::show(const HelpStep& step) {
    if (step.number <= 1) log::debug(" >> case {}", step.number);
    CloseAllMessages();
    if (step.message)
        showMessage(*step.message);
    else
        gm().transparentBg->setActive(false);
    liftPieces(step);
    if (step.okButton) placeOkButton(*step.okButton);
    if (step.litPower) showPower(*step.litPower);

    // A closing step stays on screen with the number already idle, so the next callnewmessage
    // clears it. The other branches say how the run goes on; a step with just an OK button, such
    // as 26, falls through them all and waits for the tap.
    if (step.closes) {
        NewUserHelp::CurrenthelpNumber = NewUserHelp::idle;
        GameManager::helpIsShowing = false;
    } else if (step.swap) {
        showSwap(*step.swap);
        next_ = start(awaitMove());
    } else if (step.number == colourBallUsed) {
        next_ = after(pauseBetweenSteps, &ButtonsHandler::Level3help);
    } else if (!step.okButton) {
        next_ = after(pauseBetweenSteps, [this] {
            okBtnClickEvent();
            callnewmessage();
        });
    }
}

// The last word on the colour ball.
void ButtonsHandler::Level3help() {
    gm().transparentBg->setActive(true);
    showMessage({10, HelpPlace{{0, 5, 0}, true}});
    placeOkButton({{0, -6, -8}});
    // Step 14 is not among the last steps, so the OK button would otherwise lead on to 15.
    NewUserHelp::CurrenthelpNumber = NewUserHelp::idle;
}

void ButtonsHandler::CloseAllMessages() {
    if (!NewUserHelp::mee) return;
    for (const Ref<Object>& message : help().messageObject)
        if (message) message->setActive(false);
}

void ButtonsHandler::showMessage(const HelpStep::Message& message) {
    const auto& entries = message.board ? help().message_Go : help().messageObject;
    // An entry that the scene doesn't have is passed over, and the step goes on without its
    // message.
    if (message.entry >= std::ssize(entries) || !entries[message.entry]) return;
    Object& entry = *entries[message.entry];
    entry.setActive(true);
    if (message.place) put(entry, *message.place);
    // shrinkProps finds the board through this; CloseAllMessages only deals with the shared
    // messages.
    if (message.board) help().messagebox = entry;
    // Shared messages are scaled through their container, which shrinkProps has shrunk, and a
    // board by itself.
    grow(message.board ? entry : *Moparent, message.scale).delay(message.delay);
}

// The hand lies on the piece to be moved and drags it onto the other one, again and again. Both it and the frame are
// drawn for the cells of the largest board and take the size of these.
void ButtonsHandler::showSwap(const HelpStep::Swap& swap) {
    // Both cells exist, because callnewmessage has passed the swap through stillWorks.
    const Board &from = *cellAt(swap.from), &to = *cellAt(swap.to);
    const Vec3 middle = (from.position + to.position) / 2.f;
    Object &frame = *help().frame1, &hand = *help().arrowdirection;
    // The distance between the two cells is divided by the full cell size in world units. If the
    // frame's parent is unscaled, a pitch of 1.25 gives 1.25 / 2.5 = 0.5 for the frame, while the
    // hand stops at 0.8.
    const float pitch = glm::distance(Vec2(from.position), Vec2(to.position));
    const float cellScale =
        pitch / (fullCellSize * glm::length(frame.parent()->toWorld({1, 0, 0}) - frame.parent()->toWorld({0, 0, 0})));
    const float frameTurn = from.arrayRef.x == to.arrayRef.x ? 90 : 0;
    arrangeFrame({middle.x, middle.y, swap.frameDepth}, frameTurn);
    frame.localScale = {cellScale, cellScale, 1};
    // The arrow beside the frame points the way the hand drags, so that the two tell one story. Drawn, it points down.
    if (Object* arrow = frame.find("ArrowHolder")) {
        const Vec2 way = Vec2(to.position) - Vec2(from.position);
        // A drag to the right has angle 0 and turns the arrow by 90, from down to right. For a
        // drag upwards, 90 + 90 - 90 = 90 is added to the 90 of the frame that carries it, and 180
        // points it up.
        arrow->localRotation.z = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> + 90 - frameTurn;
    }

    // The fingertip rests low on the piece, so that the hand hides little of it.
    const Vec2 onPiece = Vec2{0.12f, -0.3f} * pitch;
    // The hand is set on both ends in world space to read its local position there, because the
    // tween moves it in its parent's coordinates.
    hand.setPosition({Vec2(from.position) + onPiece, arrowDepth});
    grow(hand, std::max(cellScale, smallestHand));
    const Vec3 start = hand.localPosition;
    hand.setPosition({Vec2(to.position) + onPiece, arrowDepth});
    const Vec3 way = hand.localPosition - start;
    hand.localPosition = start;
    LoopArrow(way);
}

// The hand hangs over the button with its finger down, and taps it. Choosing the power is as good as the OK button.
void ButtonsHandler::showPower(Power power) {
    constexpr float tapDepth = 0.5f;
    Object& button = *BoosterStrip::obj->slots[indexOf(power)].button;
    BoosterStrip::obj->HiLightIcon(identifierOf(power));
    // Lifting it like a piece lets lowerEverything put the button back too.
    lift(&button, beforeDimming);
    litPower_ = power;

    Object& hand = *help().arrowdirection;
    const Bounds area = button.getInChildren<SpriteRenderer>()->bounds();
    // The finger starts a fifth of the height below the top edge: for a top at 5 and a height of 2
    // that is 4.6, and the tap goes down to 4.1.
    hand.setPosition({area.centre.x, area.max().y - area.size.y * 0.2f, arrowDepth});
    hand.localRotation.z = 180;
    grow(hand, 1);
    hand.opacity = 1;
    const Vec3 top = hand.localPosition;
    hand.setPosition({area.centre.x, area.max().y - area.size.y * 0.2f - tapDepth, arrowDepth});
    const Vec3 down = hand.localPosition - top;
    hand.localPosition = top;
    tween::moveLocalBy(hand, down, 0.45f).ease(Ease::InOutSine).pingPong();
    // The step with a lit power also closes, and that branch of show() leaves next_ alone, so this
    // wait survives.
    next_ = start(awaitPower(power));
}

Routine ButtonsHandler::awaitPower(Power power) {
    while (!Extrapack_btns::isSelected(power)) co_await nextFrame();
    shrinkProps();
    stopArrowLoop();
    gm().transparentBg->setActive(false);
    NewUserHelp::CurrenthelpNumber = NewUserHelp::idle;
    // While this is pending, onPointerTap ignores the OK button, so the step can't be left twice.
    pressed_ = after(0.5f, &ButtonsHandler::callnewmessage);
}

void ButtonsHandler::arrangeFrame(Vec3 Pos, float rot) {
    Object& frame = *help().frame1;
    frame.setPosition(Pos);
    frame.localRotation.z = rot;
    frame.setActive(true);
}

void ButtonsHandler::LoopArrow(Vec3 distance) {
    // The handle lets stopArrowLoop cancel the routine in its first second, before there is a
    // tween to stop.
    slide_ = start(LoopIT(distance));
}

Routine ButtonsHandler::LoopIT(Vec3 distance) {
    co_await seconds(1);
    Object& arrow = *help().arrowdirection;
    // Each trip starts opaque and fades as the hand nears its goal.
    arrow.opacity = 1;
    tween::moveLocalBy(arrow, distance).linear().loop();
    tween::fadeTo(arrow, faintArrow).linear().loop();
}

void ButtonsHandler::stopArrowLoop() {
    Object& arrow = *help().arrowdirection;
    // The routine is cancelled before the tweens are stopped, or it could start new ones
    // afterwards. The hand is hidden by its scale of 0, and grow brings it back.
    slide_.cancel();
    tween::stop(arrow);
    arrow.localRotation.z = 0;
    arrow.opacity = faintArrow;
    arrow.setScale(0);
}

void ButtonsHandler::placeOkButton(const HelpPlace& place) {
    put(*help().okbtn, place);
    grow(*help().okbtn, 2.5f);
}

void ButtonsHandler::liftPieces(const HelpStep& step) {
    // A cell may stand in one of the two lists only: a second lift would record -3 as its resting
    // depth. Cells without a piece are passed over.
    for (const Cell at : step.lifted) lift(pieceAt(at), beforeDimming);
    for (const Cell at : step.foremost) lift(pieceAt(at), beforeSecondLayer);
    help().bg2->setActive(step.secondLayer);

    // A lifted panel keeps to its own side of the piece, which comes along.
    if (const Board* cell = cellAt(teachingCell); cell && step.liftedPanel != HelpStep::Lift::None) {
        const bool front = step.liftedPanel == HelpStep::Lift::Front;
        // A front panel goes to -3 with its piece behind it at -2.5. A back panel goes to -2.5,
        // behind the piece that the step itself lifts to -3.
        lift((front ? cell->panel->frontPanel : cell->panel->backPanel).get(), beforeDimming + (front ? 0 : 0.5f));
        if (front) lift(pieceAt(teachingCell), beforeDimming + 0.5f);
    }
    if (const Object* piece = step.untouchable ? pieceAt(*step.untouchable) : nullptr) {
        switchedOff_ = piece->get<Collider>();
        // The piece can't be touched until lowerEverything switches its collider on again.
        if (switchedOff_) switchedOff_->setEnabled(false);
    }
}

void ButtonsHandler::lift(Object* object, float depth) {
    if (!object) return;
    highlightobjects.push_back({object, object->position().z});
    object->setZ(depth);
}

void ButtonsHandler::lowerEverything() {
    // The list is emptied as it is read, so a second call does nothing, and pieces destroyed in
    // the meantime are skipped.
    for (const Lifted& lifted : std::exchange(highlightobjects, {}))
        if (lifted.object) lifted.object->setZ(lifted.restingDepth);
    if (const Ref<Collider> collider = std::exchange(switchedOff_, nullptr)) collider->setEnabled(true);
    help().bg2->setActive(false);
}

}  // namespace tarnwick
