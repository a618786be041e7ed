#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tarnwick {

// A named event with named values.
struct CustomEvent {
    std::string type;
    std::map<std::string, std::any> arguments;
};

// The events that have a name of their own.
struct CustomEvents : CustomEvent {
    static constexpr const char* event01 = "testevent";
};

// The component that answers the bus's messages for its object, by method name.
class MessageReceiver : public Component {
public:
    std::map<std::string, std::function<void(const CustomEvent&)>> methods;
};

// Delivers named events to listening objects. An object holds at most one registration for each type of event.
class EventManager : public Component {
public:
    static inline Ref<EventManager> instance;

    bool allowSingleton = true;  // The first bus is kept across scenes, and later ones destroy themselves.
    bool allowWarningOutputs = true;
    bool allowDebugOutputs = true;
    bool allowAutoCleanUp = true;  // Listeners that are gone are forgotten after each scene load.

    bool addEventListener(const std::string& eventType, Object* listener, const std::string& function);
    bool removeEventListener(const std::string& eventType, Object& listener);
    void removeAllEventListeners(Object& listener);
    // Always false, delivered or not.
    bool dispatchEvent(const CustomEvent& evt);

    bool checkForEvent(const std::string& eventType) const { return _listeners.contains(eventType); }
    bool recordEvent(const std::string& eventType);
    bool deleteEvent(const std::string& eventType) { return _listeners.erase(eventType) > 0; }
    // Makes the type known, too.
    bool checkForListener(const std::string& eventType, Object& listener);
    bool recordListener(const std::string& eventType, Object& listener, const std::string& function);

private:
    struct EventListener {
        Ref<Object> listener;
        std::string function;
    };

    static inline Ref<EventManager> kept_;

    void onCreate() override;
    void onSceneLoaded() override;

    std::map<std::string, std::vector<EventListener>> _listeners;
};

}  // namespace tarnwick
