#include "presentation/modal_stack.h"

#include <algorithm>
#include <utility>

#include "platform/input/collider.h"
#include "platform/input/input.h"
#include "platform/per_run.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

struct Stack {
    std::vector<Modal*> open;
    bool playPaused = false;
    bool mapFree = true;

    void settle() {
        playPaused = std::ranges::any_of(open, [](const Modal* each) { return each->holds().pausesPlay; });
        mapFree = std::ranges::none_of(open, [](const Modal* each) { return each->holds().holdsMap; });
    }
};

// A function, because pages may be built while statics are still being made. The stack is emptied at every launch,
// by which time the pages of the run before are gone.
Stack& stack() {
    static Stack& one = perRun<Stack>();
    return one;
}

}  // namespace

Modal::Modal(std::string name, Holds holds, std::function<void()> back)
    : name_(std::move(name)), holds_(holds), back_(std::move(back)) {}

Modal::~Modal() {
    close();
}

void Modal::open() {
    if (isOpen()) return;
    stack().open.push_back(this);
    stack().settle();
}

void Modal::close() {
    if (!isOpen()) return;
    std::erase(stack().open, this);
    stack().settle();
}

bool Modal::isOpen() const {
    return std::ranges::find(stack().open, this) != stack().open.end();
}

bool pressButtonIn(const Object& page, std::string_view button) {
    const auto within = [&page](const Object* each) {
        while (each && each != &page) each = each->parent();
        return each != nullptr;
    };
    for (Collider* collider : findComponents<Collider>()) {
        Object& each = collider->object();
        if (each.name == button && within(&each) && input::reachPoint(each)) {
            input::tap(each);
            return true;
        }
    }
    return false;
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
    return stack().open.empty() ? nullptr : stack().open.back();
}

std::vector<std::string> ModalStack::names() {
    std::vector<std::string> all;
    for (const Modal* each : stack().open) all.push_back(each->name());
    return all;
}

bool ModalStack::back() {
    const Modal* page = top();
    if (!page || !page->back()) return false;
    // The call may close the page and destroy it.
    const std::function<void()> call = page->back();
    call();
    return true;
}

}  // namespace tarnwick
