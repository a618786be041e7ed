#include "atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace tarnwick::atlas {
namespace {

namespace fs = std::filesystem;

constexpr int pageSide = 2048;
constexpr int largeSide = 700;
constexpr int border = 2;  // Keeps filtering from reaching a neighbour on the page.

bool needsOwnPage(const Picture& picture) {
    const int shorter = std::min(picture.width(), picture.height());
    const int longer = std::max(picture.width(), picture.height());
    return shorter > largeSide || longer + 2 * border > pageSide;
}

// Places as many of `waiting` as fit on one page, and moves them to the result.
std::vector<stbrp_rect> takePageful(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(pageSide);
    stbrp_init_target(&context, pageSide, pageSide, nodes.data(), pageSide);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
    return placed;
}

// Saves an atlas page by page, in place of any older one of the same name, and keeps its index meanwhile.
class AtlasWriter {
public:
    explicit AtlasWriter(const fs::path& index) : index_(fs::absolute(index)), prefix_(index.stem().string() + ".") {
        fs::create_directories(index_.parent_path());
        for (const fs::path& file : fs::directory_iterator(index_.parent_path())) {
            if (file.filename().string().starts_with(prefix_)) fs::remove(file);
        }
    }

    // An opaque picture of this size is a backdrop, which decodes almost twice as fast as a JPEG.
    void addOwnPage(Drawing& drawing) {
        describe(drawing, 0, 0);
        save(drawing.picture, drawing.picture.opaque() ? ".jpg" : ".png");
    }

    void addSharedPage(const std::vector<stbrp_rect>& places, const std::vector<Drawing>& drawings) {
        int width = 0, height = 0;
        for (const stbrp_rect& place : places) {
            width = std::max(width, place.x + place.w);
            height = std::max(height, place.y + place.h);
        }
        Picture page(width + width % 2, height + height % 2);  // Even, so that it halves exactly.
        for (const stbrp_rect& place : places) {
            page.paste(drawings[place.id].picture, place.x + border, place.y + border, border);
            describe(drawings[place.id], place.x + border, place.y + border);
        }
        save(page, ".png");
    }

    void finish() const {
        std::ofstream file(index_);
        file << nlohmann::json{{"pages", pages_}, {"sprites", sprites_}} << std::endl;
        if (!file) throw std::runtime_error("cannot write " + index_.string());
    }

private:
    // Enters a drawing as lying on the page that is saved next.
    void describe(const Drawing& drawing, int x, int y) {
        nlohmann::json& sprite = sprites_[drawing.name];
        sprite["page"] = pages_.size();
        sprite["rect"] = {x, y, drawing.picture.width(), drawing.picture.height()};
        sprite["size"] = drawing.size;
        sprite["pivot"] = drawing.pivot;
        if (drawing.slice) sprite["slice"] = *drawing.slice;
    }

    // Every page comes with a copy of half its size, for whatever is drawn small.
    void save(Picture& page, const std::string& extension) {
        const std::string stem = prefix_ + std::to_string(pages_.size());
        pages_.push_back({{"full", stem + extension}, {"half", stem + ".half" + extension}});
        page.save(index_.parent_path() / (stem + extension));
        page.halved().save(index_.parent_path() / (stem + ".half" + extension));
    }

    fs::path index_;
    std::string prefix_;
    nlohmann::json pages_ = nlohmann::json::array();
    nlohmann::json sprites_ = nlohmann::json::object();
};

}  // namespace

void writeAtlas(const fs::path& index, std::vector<Drawing> drawings) {
    AtlasWriter writer(index);
    std::vector<stbrp_rect> waiting;
    for (int id = 0; id < std::ssize(drawings); ++id) {
        Picture& picture = drawings[id].picture;
        picture.bleed();
        if (needsOwnPage(picture)) {
            writer.addOwnPage(drawings[id]);
        } else {
            waiting.push_back({.id = id, .w = picture.width() + 2 * border, .h = picture.height() + 2 * border});
        }
    }
    while (!waiting.empty()) writer.addSharedPage(takePageful(waiting), drawings);
    writer.finish();
}

}  // namespace tarnwick::atlas
