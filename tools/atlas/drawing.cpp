/*
 * Builds a Drawing from an SVG's root attributes and the already rasterised PNG of the same name;
 * the SVG's shapes are not looked at. Drawing::load checks the size and the slice before it loads
 * the pixels, and numbersIn does the strict parsing. A runtime error on the way is thrown again
 * with the SVG's path in front.
 */
#include "drawing.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace tarnwick::atlas {
namespace {

// The attribute's numbers, or nothing when it is absent.
template <std::size_t count>
std::optional<std::array<double, count>> numbersIn(pugi::xml_node root, const std::string& name) {
    const pugi::xml_attribute attribute = root.attribute(name.c_str());
    if (!attribute) return std::nullopt;

    std::istringstream text(attribute.value());
    std::array<double, count> numbers{};
    for (double& number : numbers) text >> number;
    // Too few numbers fail here, and so does a leftover: "100px" or a third number in a pivot is
    // refused, while trailing blanks pass.
    if (std::string rest; !text || text >> rest) {
        throw std::runtime_error(name + " must be " + std::to_string(count) + " plain number(s)");
    }
    return numbers;
}

double extent(pugi::xml_node root, const std::string& name) {
    const auto number = numbersIn<1>(root, name);
    if (!number || number->front() <= 0) throw std::runtime_error("the root needs a positive " + name);
    return number->front();
}

}  // namespace

Drawing Drawing::load(const std::filesystem::path& svg, const std::filesystem::path& rasterFolder) try {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(svg.c_str()); !parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = document.document_element();

    const double width = extent(root, "width");
    const double height = extent(root, "height");
    const auto slice = numbersIn<4>(root, "data-slice");
    if (slice) {
        const auto [left, top, right, bottom] = *slice;
        // Borders may meet but not cross: in a width of 40, 20 + 20 passes and 25 + 20 is refused.
        if (left + right > width || top + bottom > height) throw std::runtime_error("data-slice's borders overlap");
    }

    const std::string name = svg.stem();
    // Without data-pivot the pivot is the middle, (20, 30) for a 40 by 60 drawing.
    return {.name = name,
            .picture = Picture::load(rasterFolder / (name + ".png")),
            .size = {width, height},
            .pivot = numbersIn<2>(root, "data-pivot").value_or(std::array{width / 2, height / 2}),
            .slice = slice};
} catch (const std::runtime_error& error) {
    throw std::runtime_error(svg.string() + ": " + error.what());
}

}  // namespace tarnwick::atlas
