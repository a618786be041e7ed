#pragma once

#include <string>

namespace tarnwick {

enum class NetworkMode { Auto, On, Off };

// What the player chose on the command line or in the settings file. Every address is empty by default.
struct Settings {
    std::string dataDir;  // Empty for the user's own data folder.
    int width = 0;        // Of the window; 0 picks a size that fits the display.
    int height = 0;
    bool fullscreen = false;
    bool verbose = false;
    // "auto", "opengl" or "software". Left to itself, the game draws without OpenGL where OpenGL would be drawn by the
    // processor anyway, as it draws no faster so and needs much more memory.
    std::string renderer = "auto";
    NetworkMode network = NetworkMode::Auto;
    std::string configUrl;
    std::string backupConfigUrl;
    std::string levelsUrl;
    std::string probeUrl;
    std::string switchesUrl;
    std::string trackingUrl;
    std::string registrationUrl;
    std::string analyticsUrl;
    std::string pushUrl;
};

}  // namespace tarnwick
