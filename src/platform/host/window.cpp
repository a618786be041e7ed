#include "platform/host/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/host/runtime.h"
#include "platform/log.h"
#include "platform/render/painter.h"
#include "platform/storage/assets.h"

namespace tarnwick {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_Point windowSize(const Settings& settings, Window::Kind kind) {
    SDL_Rect desktop{};
    // Where no window manager runs, nobody would stretch a smaller window over the display.
    if (kind == Window::Kind::OnDisplay && settings.fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0)
        return {desktop.w, desktop.h};
    if (settings.width > 0) return {settings.width, settings.height};
    if (kind == Window::Kind::Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return {static_cast<int>(designSize.x), static_cast<int>(designSize.y)};
    const int sixteenths = desktop.h * 9 / 10 / 16;
    return {sixteenths * 9, sixteenths * 16};
}

std::optional<Key> keyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
    if (code == SDLK_UP) return Key::Up;
    if (code == SDLK_DOWN) return Key::Down;
    if (code == SDLK_LEFT) return Key::Left;
    if (code == SDLK_RIGHT) return Key::Right;
    if (code >= SDLK_a && code <= SDLK_z) return Key{code};
    return {};
}

// Whether OpenGL would be drawn by the processor: so where there is no graphics device, and where the driver says so.
bool rasterisedInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(glRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view rasteriser(name);
    return rasteriser.find("llvmpipe") != rasteriser.npos || rasteriser.find("softpipe") != rasteriser.npos ||
           rasteriser.find("Software Rasterizer") != rasteriser.npos;
}

// Without one, OpenGL can only be rasterised by the processor, and is not worth loading.
bool hasGraphicsDevice() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::directory_entry& node : fs::directory_iterator("/dev/dri", error))
        if (node.path().filename().string().starts_with("renderD")) return true;
    return fs::exists("/dev/nvidia0", error);
}

int driverIndex(std::string_view wanted) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == wanted) return index;
    return -1;
}

// SDL's own choice, unless the player or the environment chose (or `choice` is empty). Where OpenGL would be drawn in
// software, SDL's software renderer does the same work in a third of the time, and without the rasteriser's memory.
SDL_Renderer* makeRenderer(SDL_Window* window, const std::string& choice, Uint32 flags) {
    if (choice == "software") return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
    const bool chosen = choice != "auto" || SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!chosen && !hasGraphicsDevice()) return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, choice == "opengl" ? driverIndex("opengl") : -1, flags);
    if (renderer && !chosen && rasterisedInSoftware(renderer)) {
        SDL_DestroyRenderer(renderer);
        log::debug("OpenGL is drawn in software here, so the game draws with SDL's software renderer");
        renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL settles for a driver that shows nothing. The environment still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Or the software renderer would show its pictures through OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct Window::FirstArt {
    Textures::Reading reading;
};

Window::Window(Runtime& runtime, Kind kind)
    : runtime_(runtime),
      firstArt_(new FirstArt{Painter::readArtInSight(windowSize(runtime.settings, kind))}),
      video_(kind),
      drawEveryFrame_(SDL_getenv("TARNWICK_DRAW_EVERY_FRAME") != nullptr) {
    const bool onDisplay = kind == Kind::OnDisplay;
    Uint32 flags = onDisplay ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    if (onDisplay && runtime.settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Point size = windowSize(runtime.settings, kind);
    SDL_Window* window =
        SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) fail("the window cannot be opened");
    window_ = {window, SDL_DestroyWindow};

    // Offscreen, the pictures stay those of SDL's own choice, whatever the machine.
    SDL_Renderer* renderer =
        makeRenderer(window, onDisplay ? runtime.settings.renderer : "", onDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) fail("nothing can draw in the window");
    renderer_ = {renderer, SDL_DestroyRenderer};
    painter_ = std::make_unique<Painter>(renderer, std::move(firstArt_->reading));
    firstArt_.reset();

    if (const Surface icon{IMG_Load(assetPath("icon.png").c_str())}) SDL_SetWindowIcon(window, icon.get());
    // The first picture is on the display as the window opens, so that the first steps of its scene do not wait for
    // it: on a 4K screen the display's first copy of the window takes some 40 ms.
    if (onDisplay) draw();
}

Window::~Window() = default;

Vec2 Window::toScreen(int x, int y) const {
    // On a dense display the renderer has more pixels than the window has points.
    int points = 1, pixels = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
    return painter_->toScreen(Vec2{x, y} * (static_cast<float>(pixels) / static_cast<float>(points)));
}

// SDL reports the first finger as the mouse, and SIGINT and SIGTERM as a quit.
void Window::pollEvents() {
    using Action = PointerRouter::Action;
    // For as long as a button's answer to a press might take to be seen.
    constexpr int eagerFramesAfterInput = 30;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
            event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
            eagerFrames_ = eagerFramesAfterInput;
        switch (event.type) {
            case SDL_QUIT: runtime_.quitRequested = true; break;
            case SDL_WINDOWEVENT: heed(event.window.event); break;
            case SDL_MOUSEMOTION: runtime_.input.report(Action::Move, toScreen(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                runtime_.input.report(event.button.state == SDL_PRESSED ? Action::Press : Action::Release,
                                      toScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                const float away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                runtime_.input.reportWheel(Vec2{event.wheel.preciseX, event.wheel.preciseY} * away);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = keyOf(event.key.keysym.sym); key && !event.key.repeat)
                    runtime_.input.reportKey(*key, event.key.state == SDL_PRESSED);
                break;
            default: break;
        }
    }
    runtime_.wantsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

// A window shown again or uncovered needs only its picture sent again where its own pixels keep it; focus, the pointer
// coming and going and moves change nothing in it; anything else, such as a new size, has it drawn whole.
void Window::heed(std::uint8_t windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: uncovered_ = true; break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_ENTER:
        case SDL_WINDOWEVENT_LEAVE:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_TAKE_FOCUS: break;
        default: damaged_ = true;
    }
}

// Where SDL's software renderer draws straight into the window's pixels, which keep the last frame.
bool Window::keepsItsPicture() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           !SDL_GetRenderTarget(renderer_.get());
}

void Window::draw(bool always) {
    using Frames = Painter::Frames;
    const bool keeps = keepsItsPicture(), uncovered = std::exchange(uncovered_, false);
    const bool whole = std::exchange(damaged_, false) || always || drawEveryFrame_ || (uncovered && !keeps);
    const Frames which = whole ? Frames::All : eagerFrames_ > 0 ? Frames::Changed : Frames::Paced;
    eagerFrames_ = std::max(eagerFrames_ - 1, 0);
    if (!painter_->paint(which) && !uncovered) return;
    // SDL's software renderer would send the window's whole picture to the display, some 33 MB on a 4K screen, however
    // little of it was drawn again.
    const std::vector<SDL_Rect>& drawn = painter_->drawnAreas();
    if (keeps && !uncovered && !drawn.empty()) {
        SDL_RenderFlush(renderer_.get());
        if (SDL_UpdateWindowSurfaceRects(window_.get(), drawn.data(), static_cast<int>(drawn.size())) == 0) return;
    }
    SDL_RenderPresent(renderer_.get());
}

void Window::catchUp() {
    eagerFrames_ = std::max(eagerFrames_, 1);
    draw(false);
}

std::pair<std::int64_t, double> Window::painted() const {
    return {painter_->counts().frames, painter_->counts().pixels};
}

std::vector<std::string> Window::keptPages() const {
    return painter_->keptPages();
}

std::size_t Window::keptLabels() const {
    return painter_->keptLabels();
}

std::int64_t Window::turnedFromKept() const {
    return painter_->counts().turnedFromKept;
}

void Window::saveScreenshot(const std::string& file) {
    painter_->paint();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0)
        fail("the screenshot cannot be saved");
}

}  // namespace tarnwick
