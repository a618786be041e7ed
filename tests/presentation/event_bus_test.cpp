/*
 * Sends events through the bus to a listener that adds up the amounts it hears, and checks what
 * outlives a scene. The bus and the game state both survive a scene load, but the state starts
 * from nothing with each new stage.
 */
#include "presentation/event_bus.h"

#include <gtest/gtest.h>

#include "presentation/holders.h"

#include "rehearsal.h"

namespace tarnwick {
namespace {

TEST(EventBus, DeliversOnceToEachShownListener) {
    Rehearsal<EventManager> scene;
    EventManager& bus = *scene.subject;
    int total = 0;
    Object& listener = sceneRoot().addChild("Listener");
    listener.add<MessageReceiver>().methods["add"] = [&](const CustomEvent& evt) {
        // Throws if the argument is missing or is not exactly an int, so senders and listeners
        // must agree on the type.
        total += std::any_cast<int>(evt.arguments.at("amount"));
    };
    const auto send = [&](int amount) { bus.dispatchEvent({"scored", {{"amount", amount}}}); };

    EXPECT_FALSE(bus.addEventListener("scored", nullptr, "add"));
    // Accepted although the test gives the root no receiver. Sending must then pass it over.
    EXPECT_TRUE(bus.addEventListener("scored", &sceneRoot(), "add"));
    EXPECT_TRUE(bus.addEventListener("scored", &listener, "add"));
    // One object can listen to an event only once, even with another method.
    EXPECT_FALSE(bus.addEventListener("scored", &listener, "other"));
    send(1);
    listener.setActive(false);
    send(10);
    listener.setActive(true);
    send(100);
    EXPECT_TRUE(bus.removeEventListener("scored", listener));
    send(1000);
    // 1 + 100: the 10 came while the listener was hidden, the 1000 after it was removed.
    EXPECT_EQ(total, 101);
    EXPECT_TRUE(bus.deleteEvent("scored"));
    EXPECT_FALSE(bus.deleteEvent("scored"));
}

TEST(EventBus, TheFirstBusOutlastsScenesAndRivals) {
    Stage stage([](Object& root) { root.addChild("Bus").add<EventManager>(); });
    stage.step();
    const Ref<EventManager> first = EventManager::instance;
    // Loading builds the scene again with a second bus in it, which has to give way to the first.
    loadScene(0);
    stage.wait(0.1f);
    EXPECT_EQ(findComponents<EventManager>(), std::vector{first.get()});
    EXPECT_EQ(EventManager::instance, first);
}

TEST(GameState2, OutlastsSceneLoadsButNotTheRun) {
    for (const int run : {1, 2}) {
        Stage stage([](Object& root) { root.addChild("Enemy"); });
        stage.step();
        GameState2& state = GameState2::kept();
        // In the second run this shows that the 1200 points of the first are gone.
        EXPECT_EQ(state.Score, 0) << run;
        EXPECT_FALSE(state.FatalEnemy);
        state = {.Score = 1200, .Lives = 3, .FatalEnemy = findObject("Enemy")};
        EXPECT_TRUE(state.FatalEnemy);
        loadScene(0);
        stage.wait(0.1f);
        EXPECT_EQ(&GameState2::kept(), &state);
        EXPECT_EQ(state.Score, 1200);
        EXPECT_EQ(state.Lives, 3);
        EXPECT_FALSE(state.FatalEnemy) << "The enemy went with its scene";
    }
}

}  // namespace
}  // namespace tarnwick
