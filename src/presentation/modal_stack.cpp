/*
 * Keeps the open pages in one list, ordered by depth and, within a depth, by when each was last
 * put on top. Opening and closing change the list and then settle the two flags, which are worked
 * out afresh from the pages that hold something. The back key goes to the topmost page that is not
 * leaving. The list has plain pointers, so a Modal takes itself out when it is destroyed.
 */
#include "presentation/modal_stack.h"

#include <algorithm>
#include <utility>

#include "platform/input/input.h"
#include "platform/per_run.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

struct Stack {
    std::vector<Modal*> open;
    bool playPaused = false;
    bool mapFree = true;
    bool keyPressing = false;  // pressButtonIn is pressing a button.

    // Must run after each change to the list or to the holding_ of a page in it, or the flags go
    // stale.
    void settle() {
        playPaused =
            std::ranges::any_of(open, [](const Modal* each) { return each->holding() && each->holds().pausesPlay; });
        mapFree =
            std::ranges::none_of(open, [](const Modal* each) { return each->holding() && each->holds().holdsMap; });
    }
};

// A function, because pages may be built while statics are still being made. The stack is emptied at every launch,
// by which time the pages of the run before are gone.
Stack& stack() {
    static Stack& one = perRun<Stack>();
    return one;
}

}  // namespace

Modal::Modal(std::string name, Holds holds, Back back)
    : name_(std::move(name)), holds_(holds), back_(std::move(back)) {}

Modal::~Modal() {
    close();
}

void Modal::putOnTop() {
    std::vector<Modal*>& open = stack().open;
    std::erase(open, this);
    // The page goes in before the first one of greater depth: with depths 0, 0 and 5 open, a page
    // of depth 0 becomes the third and one of depth 5 the fourth. Depth is read only here, so a
    // new depth moves an open page only when it is next put on top.
    const auto nearer = std::ranges::find_if(open, [this](const Modal* each) { return each->depth_ > depth_; });
    open.insert(nearer, this);
    stack().settle();
}

void Modal::open() {
    if (isOpen() && !leaving_) {
        // A page that had only appeared starts to hold here and keeps its place.
        if (!std::exchange(holding_, true)) stack().settle();
        return;
    }
    leaving_ = false;
    holding_ = true;
    putOnTop();
}

void Modal::appear() {
    if (isOpen() && !leaving_) return;
    // A page that was leaving is still open, so it skips this and keeps what it held.
    if (!isOpen()) holding_ = false;
    leaving_ = false;
    putOnTop();
}

void Modal::leave() {
    // On a page that is not open this leaves the mark false.
    leaving_ = isOpen();
}

void Modal::close() {
    leaving_ = holding_ = false;
    if (!isOpen()) return;
    std::erase(stack().open, this);
    stack().settle();
}

bool Modal::isOpen() const {
    return std::ranges::find(stack().open, this) != stack().open.end();
}

// The action looks up the object and its button when the key is pressed, not while the component
// is being built.
ModalPage::ModalPage(std::string name, std::string closeButton, Modal::Holds holds)
    : closeButton_(std::move(closeButton)),
      modal_(std::move(name), holds, [this] { return pressButtonIn(object(), closeButton_); }) {}

bool pressButtonIn(const Object& page, std::string_view button) {
    const auto within = [&page](const Object* each) {
        while (each && each != &page) each = each->parent();
        return each != nullptr;
    };
    Object* found = nullptr;
    for (Collider* collider : findComponents<Collider>()) {
        Object& each = collider->object();
        if (each.name != button || !collider->isLive() || !within(&each)) continue;
        if (input::reachPoint(each)) {
            found = &each;
            break;
        }
        if (!found) found = &each;
    }
    if (!found) return false;
    // The former value is put back afterwards, not plain false, so that a press made from within
    // another leaves the outer one marked.
    const bool wasPressing = std::exchange(stack().keyPressing, true);
    input::tap(*found);
    stack().keyPressing = wasPressing;
    return true;
}

bool pressedByTheKey() {
    return stack().keyPressing;
}

bool ModalStack::playPaused() {
    return stack().playPaused;
}

bool ModalStack::mapFree() {
    return stack().mapFree;
}

const bool& ModalStack::playPausedFlag() {
    return stack().playPaused;
}

const bool& ModalStack::mapFreeFlag() {
    return stack().mapFree;
}

bool ModalStack::empty() {
    return stack().open.empty();
}

const Modal* ModalStack::top() {
    const std::vector<Modal*>& open = stack().open;
    const auto shown =
        std::ranges::find_if(open.rbegin(), open.rend(), [](const Modal* each) { return !each->isLeaving(); });
    return shown == open.rend() ? nullptr : *shown;
}

std::vector<std::string> ModalStack::names() {
    std::vector<std::string> all;
    for (const Modal* each : stack().open) all.push_back(each->name());
    return all;
}

HandOver::HandOver(std::string name)
    : modal_(std::move(name), {}, [this] {
          pressed_ = true;
          return true;
      }) {}

void HandOver::begin() {
    pressed_ = false;
    modal_.open();
}

void HandOver::end() {
    if (!modal_.isOpen()) return;
    modal_.close();
    // The hand-over has left the stack by now, so back() finds the page under it or the one that
    // arrived, and not the hand-over itself.
    if (std::exchange(pressed_, false)) ModalStack::back();
}

bool ModalStack::back() {
    const Modal* page = top();
    if (!page || !page->back()) return false;
    // The call may close the page and destroy it.
    const Modal::Back call = page->back();
    return call();
}

}  // namespace tarnwick
