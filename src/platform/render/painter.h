#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/textures.h"
#include "platform/render/turning.h"
#include "platform/scene/scene.h"

namespace tarnwick {

// Draws every camera's list with an SDL renderer, at the output's own resolution and with bars where its shape is
// not the screen's.
class Painter {
public:
    // What has been drawn since the painter was made.
    struct Counts {
        std::int64_t frames = 0;
        double pixels = 0;                // Filled, each as many times as it was drawn over.
        std::int64_t turnedFromKept = 0;  // Turned or mirrored copies drawn from a kept stretch of their region.
    };

    // With the pictures of what is in sight being read already, so that the first frame is drawn the sooner.
    Painter(SDL_Renderer* renderer, Textures::Reading readAhead = {});
    // Starts to read the pictures of what the cameras see, at the sizes at which a window of `output` pixels keeps
    // them, on other threads.
    static Textures::Reading readArtInSight(SDL_Point output);

    enum class Frames {
        All,
        Changed,  // Those that would not look the same as the last one drawn.
        Paced,    // Changed ones, and of those where only slow decoration has moved, every third.
    };

    // Draws the frame, if it is one of those asked for. Says whether it drew.
    bool paint(Frames which = Frames::All);
    // Where the frame last drawn was drawn, in the window's pixels; none when it was drawn whole.
    const std::vector<SDL_Rect>& drawnAreas() const { return drawnAreas_; }
    const Counts& counts() const { return counts_; }
    // The files of the pages kept as textures.
    std::vector<std::string> keptPages() const { return textures_.pages(); }
    std::size_t keptLabels() const { return textures_.labelCount(); }
    // From output pixels (top left) to design pixels (bottom left).
    Vec2 toScreen(Vec2 output) const;

    // How the software renderer is told to copy a quad.
    struct Placement {
        SDL_Rect source, target;
        double angle;
        SDL_RendererFlip flip;
    };

private:
    // Triangles that are drawn with one call.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Bounds area;
        std::vector<SDL_Vertex> vertices;
    };

    // What the software renderer is given for an item: a picture (a page, or a lettered label), where, and the tint.
    struct Drawn {
        const void* picture;
        Placement place;
        SDL_Color color;
        bool full;  // Of alpha, so that an opaque picture is copied rather than blended.
    };

    // What one camera showed, in output pixels, and as much of each label as decides its look.
    struct Shown {
        std::vector<SDL_Rect> clips;
        std::vector<std::optional<Color>> backgrounds;
        std::vector<std::size_t> ends;  // Of each camera's items.
        std::vector<DrawList::Item> items;
        std::vector<std::string> texts;  // Each label's, style and all; empty for the rest.
        std::vector<SDL_Rect> boxes;     // Of the pixels that each item may touch.
        std::vector<bool> cutExactly;    // Whether drawing a part of it gives that part of the whole.
        std::vector<Drawn> drawn;
        SDL_Point output{};
        float zoom = 1;  // Output pixels to a design pixel.
    };

    struct Change {
        float motion = 0;  // Of any corner, in output pixels.
        float color = 0;
        bool slow = true;         // Only slow decoration has changed, over so many frames.
        bool structural = false;  // Something other than places and colours.
    };

    void collect(Shown& frame, const Pose& toOutput);
    static std::size_t veiledIn(const Shown& frame);
    static Change changeBetween(const Shown& a, const Shown& b, float frames);
    // Which items of a frame are those of another: the first `head` and the last `tail` of each. Those between came,
    // went or changed places.
    struct Match {
        std::size_t head = 0, tail = 0;
    };
    // None when the window, the cameras or their clips differ.
    static std::optional<Match> matchBetween(const Shown& now, const Shown& before);
    static bool lookAlike(const Shown& now, std::size_t i, const Shown& before, std::size_t j, bool software);
    // For each item of `now`, whether it is drawn exactly as an item of `before` was.
    static void findStill(const Shown& now, const Shown& before, std::vector<bool>& still, bool software);
    static std::optional<std::vector<SDL_Rect>> damageBetween(const Shown& now, const Shown& before,
                                                              const std::vector<bool>& still);
    bool coveredFirst(const SDL_Rect& area);
    void paintWithin(const SDL_Rect& area, const Pose& toOutput, std::optional<std::size_t> keepUnder = {});
    void keepUnderneath(const std::optional<Match>& match);
    struct Underneath;
    bool changedUnder(std::size_t items, const SDL_Rect& area, const Underneath* kept = nullptr) const;
    std::vector<SDL_Rect> changesUnder(std::size_t items, const SDL_Rect& area) const;
    void splitAroundChangesUnder(std::vector<SDL_Rect>& areas, std::vector<std::optional<std::size_t>>& keep) const;
    std::vector<SDL_Rect> withUnderneath(std::vector<SDL_Rect> damage, std::vector<std::optional<std::size_t>>& keep);
    void fill(const SDL_Rect& area);
    Batch& batchFor(SDL_Texture* texture, SDL_BlendMode blend, const Bounds& area);
    Pose screenToOutput() const;
    static Pose screenToOutput(SDL_Point output);
    void paint(const DrawList::Item& item, const Pose& toOutput);
    void batch(const Textures::Texture& texture, const DrawList::Item& quad);
    void copy(const Textures::Texture& texture, const DrawList::Item& quad);
    void flush();
    SDL_Texture* prescaled(const Textures::Texture& texture, const SDL_Rect& source, const SDL_Rect& target, bool cut);
    bool copyTiled(const Textures::Texture& texture, const SDL_Rect& source, const SDL_Rect& target);
    const Pixels* stretchedForTurning(const Textures::Texture& texture, const SDL_Rect& source, SDL_Point size);
    struct WindowPixels {
        SDL_Surface* surface = nullptr;
        SDL_Rect clip{};
        SDL_Point offset{};
    };
    std::optional<WindowPixels> windowPixels();
    const SDL_Surface* windowSurface() const;
    bool copyKept(const Underneath& kept, const SDL_Rect& area);
    bool turnIntoWindow(const Pixels& picture, Turning turning);
    const Pixels* atOwnSize(const Textures::Texture& texture, const SDL_Rect& source, bool edgesRepeated);
    bool turnStretchedIntoWindow(const Pixels& picture, Turning turning);
    bool stretchedIntoWindow(const SDL_Surface& picture, const DrawList::Item& quad);

    SDL_Renderer* renderer_;
    bool software_;
    Textures textures_;
    DrawList list_;
    int sceneLoads_ = 0;
    const SceneDefinition* artScene_ = nullptr;
    float artZoom_ = 0;
    std::vector<const Image*> wantedArt_;
    std::vector<const Image*> pictures_;  // Those shown in the frame being collected.
    Shown shown_, coming_;
    SDL_Rect clip_{};
    bool cutOut_ = false;           // The copy being drawn reaches out of the rectangle being drawn again.
    std::vector<bool> stillItems_;  // Of those shown, whether each is drawn as in the frame before.
    std::vector<SDL_Rect> drawnAreas_;
    Counts counts_;
    int framesSincePainted_ = 0;

    // Stretched copies of pictures, kept while they are drawn.
    struct Prescaled {
        // The picture, a region, a size and the pixels' format.
        std::tuple<SDL_Texture*, int, int, int, int, int, int, Uint32> key;
        std::shared_ptr<SDL_Texture> source;  // Held, so that no other takes its address.
        std::shared_ptr<SDL_Texture> picture;
        std::int64_t lastFrame = 0;
        bool inside = false;  // The window and the rectangle drawn again, so that SDL would have stretched it whole.
    };
    std::vector<Prescaled> prescaled_;
    // A single pixel stretched to a tile, and tinted and faded already when it is blended.
    struct Tile {
        std::tuple<SDL_Texture*, int, int, Uint32, Uint32> key;  // The picture, the pixel, a format and a tint.
        std::shared_ptr<SDL_Texture> source;
        std::shared_ptr<SDL_Texture> picture;
        std::int64_t lastFrame = 0;
    };
    std::vector<Tile> tiles_;

    // Made with its pixels unset, for pixels read into it at once: setting each first, on one thread, would take longer
    // than reading the window's 33 MB on several on a 4K screen.
    template <class T>
    struct LeftUnset : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = LeftUnset<U>;
        };
        LeftUnset() = default;
        template <class U>
        explicit LeftUnset(const LeftUnset<U>&) noexcept {}
        template <class U, class... With>
        void construct(U* at, With&&... with) {
            if constexpr (sizeof...(With) == 0)
                ::new (static_cast<void*>(at)) U;
            else
                ::new (static_cast<void*>(at)) U(std::forward<With>(with)...);
        }
    };
    using WindowCopy = std::vector<Uint32, LeftUnset<Uint32>>;
    // Reads `part` of the window, in output pixels, into rows of `into` that are `width` wide, straight from the
    // window's pixels and in bands on several threads. False, having read nothing, where SDL does not draw into the
    // window itself.
    bool readWindow(const SDL_Rect& part, Uint32* into, int width);

    // What a place of the window shows of the pictures drawn before the first that changes there, such as the map,
    // its veil and a popup's sheet under a turning light, read back once and copied while they stay as they are.
    struct Underneath {
        SDL_Rect area;                  // In output pixels.
        std::size_t items;              // How many of those shown it holds, from the first.
        WindowCopy pixels;              // In rows of the area's width, as the window keeps them.
        std::vector<SDL_Rect> patched;  // The places where it has been brought up to date in this frame.
        bool stale = false;             // Something under it changed where it could not be brought up to date.
        std::int64_t lastDrawn = 0;     // The frame in which a place was last drawn from it.
        bool large = false;             // Larger than the room for the others, under a large turning light.
    };
    std::vector<Underneath> underneath_;
    Match match_;  // Of the frame being drawn with the one drawn before.

    // A region of a picture stretched to a size, as SDL stretches it before it turns or mirrors it, which the painter
    // turns into the window itself.
    struct Stretched {
        std::tuple<SDL_Texture*, int, int, int, int, int, int> key;  // The picture, a region and a size.
        std::shared_ptr<SDL_Texture> source;
        Pixels pixels;  // None while wanted in one frame only, or when there was no room.
        std::int64_t lastFrame = 0;
        std::int64_t firstFrame = 0;
    };
    std::vector<Stretched> stretched_;
    // A copy turned or stretched larger than this, some 390 pixels a side, is drawn from its region at its own size:
    // four such would fill the room for stretched copies, and a pulsing one would find none.
    static constexpr double largestKeptStretch = 0.15e6;
    struct OwnSize {
        std::tuple<SDL_Texture*, int, int, int, int, bool> key;  // The picture, a region, and whether edges repeat.
        std::shared_ptr<SDL_Texture> source;
        Pixels pixels;
        std::int64_t lastFrame = 0;
    };
    std::vector<OwnSize> ownSize_;

    // How far from its centre a turned picture has pixels that are not clear, as a share of its half diagonal, learned
    // from its stretched region: a round one, such as a light's rays, stays within its inscribed circle at any angle,
    // so that it touches less than its turned frame's box.
    struct Reach {
        std::weak_ptr<const Image> image;
        const Image* of;
        SDL_Rect source;
        float share;
    };
    std::vector<Reach> reaches_;
    void learnReach(const Image& image, const SDL_Rect& source, const Pixels& stretched);
    SDL_Rect reachedBox(const DrawList::Item& quad) const;
    // The share of its half diagonal that a turned picture's region reaches: 1 unless it is known to reach less.
    float reachOf(const void* picture, const SDL_Rect& source) const;

    std::vector<Batch> batches_;  // Kept from frame to frame for their memory;
    std::size_t batchCount_ = 0;  // so many are in use.
};

}  // namespace tarnwick
