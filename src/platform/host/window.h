#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tarnwick {

class Painter;
class Runtime;

// The game's window: it shows a runtime's scene, and reports the mouse, the keys and the close button to it.
class Window {
public:
    enum class Kind { OnDisplay, Offscreen };

    // Throws, with one clear line, when there is no display.
    Window(Runtime& runtime, Kind kind);
    ~Window();

    void pollEvents();
    bool visible() const;
    // Draws the frame and shows it; unless `always`, only when it would look different from the one on show.
    void draw(bool always = true);
    // Draws at once whatever pacing would leave for a later frame, as the driver does at the end of each command.
    void catchUp();
    void saveScreenshot(const std::string& file);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Frames drawn, and pixels filled.
    std::pair<std::int64_t, double> painted() const;
    // The files of the art pages kept to draw from.
    std::vector<std::string> keptPages() const;
    // The labels kept lettered, shown or lingering.
    std::size_t keptLabels() const;
    // Turned or mirrored copies drawn from a kept stretch of their region.
    std::int64_t turnedFromKept() const;

    // SDL's video side, which a window starts before everything else and stops after. Throws, with one clear line,
    // when there is no display.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

private:
    void heed(std::uint8_t windowEvent);
    bool keepsItsPicture() const;
    Vec2 toScreen(int x, int y) const;

    Runtime& runtime_;
    struct FirstArt;
    std::unique_ptr<FirstArt> firstArt_;  // Read while SDL opens the window.
    Video video_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<Painter> painter_;
    bool damaged_ = true;     // What the window shows may have been lost, or is of another size: it is drawn whole.
    bool uncovered_ = false;  // The display may have lost what the window shows, which the window's pixels still hold.
    bool drawEveryFrame_;     // Whole, as a yardstick for what leaving frames and places out saves.
    int eagerFrames_ = 0;     // Drawn without pacing, since the player did something.
};

}  // namespace tarnwick
