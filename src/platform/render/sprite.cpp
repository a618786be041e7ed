/*
 * Finds sprites by name in the atlases of the art folders, and makes sprites from pixels that come
 * from elsewhere. A folder's index is read when its first sprite is asked for and then kept for
 * good, so copies of a sprite share one entry and pages are known by file name alone. Encoded
 * pictures take another path: their header is checked for size before the decoder sees them. That
 * path also runs on other threads, so it must keep away from the atlases and the folder set, which
 * have no lock.
 */
#include "platform/render/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/render/sprite_data.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace tarnwick {
namespace {

// Over twice the largest that the game shows a picture from outside, and some 4 MB of pixels.
constexpr int largestDecodedSide = 1024;

using Atlas = std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>>;

std::set<std::string, std::less<>>& foldersKeptWhole() {
    static std::set<std::string, std::less<>> folders;
    return folders;
}

std::shared_ptr<Image> imageIn(const std::string& file) {
    auto image = std::make_shared<Image>();
    image->file = assetPath("art/" + file);
    return image;
}

Atlas readAtlas(const std::string& folder) {
    const auto text = readFile(assetPath("art/" + folder + ".json"));
    // A folder without an index gives an empty atlas, so the error comes from the Sprite
    // constructor, which can name the picture. A malformed index throws from here.
    if (!text) return {};
    const auto index = nlohmann::json::parse(*text);

    std::vector<std::shared_ptr<Image>> pages, halves;
    for (const auto& files : index.at("pages")) {
        pages.push_back(imageIn(files.at("full")));
        halves.push_back(imageIn(files.at("half")));
        pages.back()->half = halves.back();
        // Copied once, as the atlas is read; a folder marked later would keep its pages as they
        // are.
        pages.back()->keptWhole = foldersKeptWhole().contains(folder);
    }

    Atlas atlas;
    for (const auto& [name, entry] : index.at("sprites").items()) {
        const auto& page = pages.at(entry.at("page"));
        ++page->spriteCount;
        ++halves.at(entry.at("page"))->spriteCount;
        const std::array<float, 4> rect = entry.at("rect");
        const std::array<float, 2> size = entry.at("size"), pivot = entry.at("pivot");
        // The index gives left, top, width and height, while a region holds edges: {10, 20, 30,
        // 40} becomes {10, 20, 40, 60}.
        atlas[name] = std::make_shared<SpriteData>(SpriteData{
            .name = folder + "/" + name,
            .image = page,
            .region = {rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]},
            .size = {size[0], size[1]},
            .pivot = {pivot[0], pivot[1]},
            .slice = entry.value("slice", std::array<float, 4>{}),
        });
    }
    return atlas;
}

const Atlas& atlasOf(std::string_view folder) {
    static std::map<std::string, Atlas, std::less<>> atlases;
    auto found = atlases.find(folder);
    // An empty atlas is kept too, so a missing index is not looked for again. Later insertions
    // leave references into the map valid.
    if (found == atlases.end()) found = atlases.emplace(folder, readAtlas(std::string(folder))).first;
    return found->second;
}

// One picture pixel counts as one design pixel, and the pivot is the centre.
std::shared_ptr<const SpriteData> wholeOf(Surface pixels, std::string name) {
    const Vec2 size{pixels->w, pixels->h};
    auto image = std::make_shared<Image>();
    image->pixels = std::move(pixels);
    return std::make_shared<SpriteData>(SpriteData{std::move(name), image, {0, 0, size.x, size.y}, size, size / 2.f});
}

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    unsigned value = 0;
    // Clamping the start keeps substr() from throwing on a file that is cut short; missing bytes
    // are simply left out, and none at all give 0. The cast keeps bytes above 127 from turning
    // negative.
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Tables, restart intervals, comments and application data: the segments that state their own length.
bool isPlainSegment(unsigned marker) {
    return marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd || marker == 0xfffe || marker >> 4 == 0xffe;
}

// The longer side that a PNG or JPEG file declares, or 0. A few bytes can ask a decoder for gigabytes, so anything
// that could lead it to another header than the one read here is refused.
unsigned declaredSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // A segment's length counts its own two bytes but not the marker's: one at 2 with length 16 is
    // followed by one at 20. A length of 0 still moves on by 2, so the loop ends.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at, 2);
        const bool frameHeader = marker >= 0xffc0 && marker <= 0xffc2;
        // After the marker come two bytes of length and one of precision, then height and width.
        if (frameHeader) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        if (!isPlainSegment(marker)) break;
    }
    return 0;
}

}  // namespace

std::vector<const Image*> sharedPagesOf(std::string_view folder) {
    std::vector<const Image*> pages;
    for (const auto& [name, sprite] : atlasOf(folder))
        if (sprite->image->spriteCount > 1 && std::ranges::count(pages, sprite->image.get()) == 0)
            pages.push_back(sprite->image.get());
    return pages;
}

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Sprite::Sprite(std::string_view name) {
    // Only the last slash divides folder from sprite. Without one, npos makes the whole name serve
    // as both, since npos + 1 wraps to 0.
    const std::size_t slash = name.rfind('/');
    const Atlas& atlas = atlasOf(name.substr(0, slash));
    const auto found = atlas.find(name.substr(slash + 1));
    if (found == atlas.end()) throw std::runtime_error("the picture \"" + std::string(name) + "\" is missing");
    data_ = found->second;
}

void Sprite::keepWhole(std::string_view folder) {
    foldersKeptWhole().emplace(folder);
}

Sprite Sprite::solid() {
    static const Sprite white = [] {
        Surface pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(pixel.get(), nullptr, 0xffffffff);
        return Sprite(wholeOf(std::move(pixel), "solid"));
    }();
    return white;
}

std::optional<Sprite> Sprite::decode(std::string_view bytes) {
    if (const unsigned side = declaredSide(bytes); side == 0 || side > largestDecodedSide) return {};
    // The `true` has SDL_image close the stream, whether or not it could load the picture.
    Surface pixels(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true));
    if (!pixels) return {};
    return Sprite(wholeOf(std::move(pixels), "decoded"));
}

const std::string& Sprite::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

Vec2 Sprite::size() const {
    return data_ ? data_->size : Vec2{0};
}

}  // namespace tarnwick
