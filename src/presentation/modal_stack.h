#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Object;

// One page that lies over the screen while it is open: a popup, a menu, a question, or a hold that keeps play still
// for a while. A page opens its Modal when it shows and closes it when it hides, and a Modal that is destroyed closes
// itself, so that a page which leaves with its scene leaves nothing open. Keep one as a member of the page's component:
//
//     Modal modal_{"coin store", {.pausesPlay = true}};
//     void show() { page->setActive(true); modal_.open(); }
//     void hide() { page->setActive(false); modal_.close(); }
class Modal {
public:
    struct Holds {
        bool pausesPlay = false;  // Stops input and the clock of a level, but not the board.
        bool holdsMap = false;    // The map may not be dragged, nor its buttons pressed.
    };

    Modal(std::string name, Holds holds, std::function<void()> back = {});
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;
    ~Modal();

    // Puts it on top of the stack. One already open stays where it is.
    void open();
    // Takes it off the stack, wherever it lies.
    void close();
    bool isOpen() const;

    const std::string& name() const { return name_; }
    Holds holds() const { return holds_; }
    // What the back key does when this one is on top; a Modal without one leaves the key to ask whether to quit.
    const std::function<void()>& back() const { return back_; }

private:
    std::string name_;
    Holds holds_;
    std::function<void()> back_;
};

// For a page's back action: presses the first of its buttons of that name that a touch could reach, as a touch would.
// False when there is none.
bool pressButtonIn(const Object& page, std::string_view button);

// The open pages, the last opened on top, and the two flags that follow from them. Nothing else writes the flags.
class ModalStack {
public:
    static bool playPaused();
    static bool mapFree();
    static const bool& playPausedFlag();
    static const bool& mapFreeFlag();

    static bool empty();
    static const Modal* top();
    // The names of the open pages, from the bottom up.
    static std::vector<std::string> names();

    // The back key: runs what the page on top has for it. False when nothing is open or the top has nothing for it.
    static bool back();
};

}  // namespace tarnwick
