/*
 * Opens, leaves and closes three pages in different orders and checks the one stack they share:
 * the order from bottom to top, which page answers the back key, and whether the map is free and
 * play is paused. A page on its way out still lies in the stack and keeps what it holds, but no
 * longer counts as the top. The stack is static, so the pages of one case must be gone before the
 * next begins.
 */
#include "presentation/modal_stack.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace tarnwick {
namespace {

using Names = std::vector<std::string>;

// Three pages: a store that holds the map, a list on an overlay, and a help page that pauses play.
struct Pages {
    // Puts the list on its overlay, above pages of the usual depth whenever they open.
    Pages() { list.lieAtDepth(50); }

    int backs = 0;
    // The handler counts the press and returns true to say that it was dealt with. It holds the
    // address of this struct, so a Pages must not be copied or moved.
    Modal store{"store", {.holdsMap = true}, [this] { return ++backs, true; }};
    Modal list{"list", {}, [this] { return ++backs, true; }};
    Modal help{"help", {.pausesPlay = true}};
};

// The order in which they lie, the one that the back key answers to, and the flags, after each way of coming and
// going.
TEST(ModalStack, LiesInTheScreensOrderAndPassesByAPageOnItsWayOut) {
    using Steps = std::function<void(Pages&)>;
    const struct {
        const char* what;
        Steps steps;
        Names order;
        const char* top;  // Null for none.
        // What the stack should report: mapFree turns false while a page with holdsMap holds, and
        // playPaused turns true while one with pausesPlay does.
        bool mapFree, playPaused;
    } cases[]{
        {"one opened", [](Pages& p) { p.store.open(); }, {"store"}, "store", false, false},
        {"the last opened on top",
         [](Pages& p) {
             p.store.open();
             p.help.open();
         },
         {"store", "help"},
         "help",
         false,
         true},
        {"an overlay's page over one opened after it",
         [](Pages& p) {
             p.list.open();
             p.store.open();
             // Opened last, yet it lies under the list. It pauses play all the same, since a page
             // need not be on top to hold.
             p.help.open();
         },
         {"store", "help", "list"},
         "list",
         false,
         true},
        {"one that has appeared is on top but holds nothing",
         [](Pages& p) { p.store.appear(); },
         {"store"},
         "store",
         true,
         false},
        {"and holds once it opens",
         [](Pages& p) {
             p.store.appear();
             p.help.open();
             // The store took its place when it appeared, so opening it now adds its hold but does
             // not lift it over the help.
             p.store.open();
         },
         {"store", "help"},
         "help",
         false,
         true},
        {"one leaving holds but is passed by",
         [](Pages& p) {
             p.store.open();
             p.help.open();
             // The help still lies highest and still pauses play, but the top is now the store.
             p.help.leave();
         },
         {"store", "help"},
         "store",
         false,
         true},
        {"the only one leaving leaves no top",
         [](Pages& p) {
             p.store.open();
             p.store.leave();
         },
         {"store"},
         nullptr,
         false,
         false},
        {"one opened again as it leaves comes back on top",
         [](Pages& p) {
             p.help.open();
             p.help.leave();
             p.store.open();
             // Coming back from leaving counts as coming anew, so the help moves from below the
             // store to above it.
             p.help.open();
         },
         {"store", "help"},
         "help",
         false,
         true},
        {"one that appears again as it leaves comes back on top, and still holds",
         [](Pages& p) {
             p.store.open();
             p.store.leave();
             p.help.open();
             // Appearing alone would hold nothing, but the store has held the map since it was
             // opened and does not let go of it here.
             p.store.appear();
         },
         {"help", "store"},
         "store",
         false,
         true},
        {"closed from under another",
         [](Pages& p) {
             p.store.open();
             p.help.open();
             // Closing takes the page out at once, with its hold on the map, while leaving would
             // keep both.
             p.store.close();
         },
         {"help"},
         "help",
         true,
         true},
        {"a leave before opening is nothing",
         [](Pages& p) {
             // Must not mark the page as leaving in advance, or the help would be passed by once
             // it opens.
             p.help.leave();
             p.help.open();
         },
         {"help"},
         "help",
         true,
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Made anew for each case. Its end takes the pages off the shared stack, and the check
        // after the loop relies on that.
        Pages pages;
        each.steps(pages);
        EXPECT_EQ(ModalStack::names(), each.order);
        const Modal* top = ModalStack::top();
        // Both sides turn a null into the same word, so that a missing top can be compared like a
        // name.
        EXPECT_EQ(top ? top->name() : "none", each.top ? each.top : "none");
        EXPECT_EQ(ModalStack::mapFree(), each.mapFree);
        EXPECT_EQ(ModalStack::playPaused(), each.playPaused);
    }
    EXPECT_TRUE(ModalStack::empty()) << "Each closed itself as it went.";
    EXPECT_TRUE(ModalStack::mapFree());
}

TEST(ModalStack, TheBackKeyAnswersOnlyToTheTop) {
    Pages pages;
    pages.store.open();
    pages.help.open();
    // The key stops at the top page even if that one has no handler, so no page underneath closes
    // unseen.
    EXPECT_FALSE(ModalStack::back()) << "The help has nothing for it, and the store lies under it.";
    pages.help.leave();
    EXPECT_TRUE(ModalStack::back());
    EXPECT_EQ(pages.backs, 1);
    pages.store.leave();
    // Pages that are all on their way out leave nobody to answer, though the store has a handler.
    EXPECT_FALSE(ModalStack::back());
}

}  // namespace
}  // namespace tarnwick
