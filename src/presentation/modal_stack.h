#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace tarnwick {

// One page that lies over the screen while it is open: a popup, a menu, a question, or a hold that keeps play still
// for a while. A page opens its Modal when it shows and closes it when it hides, and a Modal that is destroyed closes
// itself, so that a page which leaves with its scene leaves nothing open. Keep one as a member of the page's component,
// with what the back key does while it is on top, which is most often to press its close button:
//
//     Modal modal_{"coin store", {.pausesPlay = true}, [this] { return pressButtonIn(*page, "Store_Close"); }};
//     void show() { page->setActive(true); modal_.open(); }
//     void hide() { page->setActive(false); modal_.close(); }
//
// A page that takes a while to go says so as it starts to go (leave()), and closes once it has gone: it holds what it
// held until then, but the back key passes it by, as the player's eye does.
class Modal {
public:
    struct Holds {
        bool pausesPlay = false;  // Stops input and the clock of a level, but not the board.
        bool holdsMap = false;    // The map may not be dragged, nor its buttons pressed.
    };

    // What the back key does while the page is on top: true when it did something. A Modal without one leaves the
    // key to ask whether to quit.
    using Back = std::function<bool()>;

    Modal(std::string name, Holds holds, Back back = {});
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;
    ~Modal();

    // Puts it on top of the pages at its depth or nearer, and it holds what it holds. One already open stays where it
    // is, unless it was leaving, when it comes back on top.
    void open();
    // Puts it on top as open() does, but holding nothing until open() is called, for a page that is on screen a moment
    // before it holds anything (the level-start popup lets the map glide to a stop). One that was leaving comes back
    // on top, and holds what it held.
    void appear();
    // It has begun to go: the back key passes it by, and it holds what it held until it closes.
    void leave();
    // Takes it off the stack, wherever it lies.
    void close();
    bool isOpen() const;
    bool isLeaving() const { return isOpen() && leaving_; }

    // A page that is drawn by an overlay's camera lies over every page of a smaller depth, whenever it opened. Pages
    // drawn by the scene's own cameras have depth 0.
    void lieAtDepth(int depth) { depth_ = depth; }

    const std::string& name() const { return name_; }
    Holds holds() const { return holds_; }
    // What it holds now: nothing while it has only appeared.
    bool holding() const { return holding_; }
    int depth() const { return depth_; }
    const Back& back() const { return back_; }

private:
    void putOnTop();

    std::string name_;
    Holds holds_;
    Back back_;
    int depth_ = 0;
    bool holding_ = false;
    bool leaving_ = false;
};

// A page that is open while its object is shown, and whose close button of that name the back key presses. For pages
// that others show and hide by switching them on and off.
class ModalPage : public Component {
public:
    ModalPage(std::string name, std::string closeButton, Modal::Holds holds = {});

    Modal& modal() { return modal_; }

private:
    void onEnable() override { modal_.open(); }
    void onDisable() override { modal_.close(); }

    std::string closeButton_;
    Modal modal_;
};

// The moment in which one page gives way to the next of itself: a panel that closes to give the popup under it back, a
// page on its way to the coin store, the walk to the next level. While it lasts the back key neither asks to quit nor
// lets the next page open under the question: a press is kept, and goes to the page that arrives.
//
//     handOver_.begin();                       // as the panel starts to go
//     ...
//     TargetBoard::obj->ShowElements(level);   // a second later
//     handOver_.end();
class HandOver {
public:
    explicit HandOver(std::string name);

    void begin();
    // The next page is on top now, and takes a press kept meanwhile. Where none has come, the press is forgotten.
    void end();
    bool underWay() const { return modal_.isOpen(); }

private:
    bool pressed_ = false;
    Modal modal_;
};

// For a page's back action: presses the first of the page's buttons of that name that is shown and takes touches, one
// that a touch could reach if there is one, as the back key standing in for it. Its press counts even while the page
// is still on its way in and the button out of reach. False when there is none.
bool pressButtonIn(const Object& page, std::string_view button);
// Whether the press under way is pressButtonIn's: a button that waits to see whether its press still counts asks it,
// for one of the key's counts wherever the pointer is.
bool pressedByTheKey();

// The open pages, in the order in which they lie on the screen, and the two flags that follow from them. Nothing else
// writes the flags.
class ModalStack {
public:
    static bool playPaused();
    static bool mapFree();
    static const bool& playPausedFlag();
    static const bool& mapFreeFlag();

    static bool empty();
    // The page on top that is not leaving; null when there is none.
    static const Modal* top();
    // The names of the open pages, from the bottom up.
    static std::vector<std::string> names();

    // The back key: does what the page on top has for it. False when there is none, or it has nothing for it.
    static bool back();
};

}  // namespace tarnwick
