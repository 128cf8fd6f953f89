/*
 * Reads the drawing rules out of an SVG file's data attributes and cuts single drawings out of it.
 * ParseDrawings checks the file and describes each piece, or the root if there are no pieces, and
 * throws at the first broken rule. A description keeps a piece's name but no link to the parsed
 * document, so IsolateDrawing parses the text again and finds the group by that name. This works
 * because parsing has already made sure that names are unique and sit directly below the root.
 */
#include "bake/art/Drawing.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace velmora::bake {

namespace {

constexpr size_t MAX_TINTS = 5;
constexpr const char* PIECE = "data-piece";

void Require(bool holds, const std::string& rule) {
    if (!holds) throw std::runtime_error(rule);
}

pugi::xml_document Parse(const std::string& svg) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        const auto before = std::string_view(svg).substr(0, result.offset);
        throw std::runtime_error(
            fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, result.description()));
    }
    return document;
}

/// A piece's own attribute, or else its file's.
pugi::xml_attribute Inherited(pugi::xml_node node, const char* name) {
    // An attribute that is present but empty still counts as the piece's own, so an empty
    // data-tints turns off the file's tints for that piece. For the root, the parent is the
    // document, which has no attributes, so nothing is inherited.
    return node.attribute(name) ? node.attribute(name) : node.parent().attribute(name);
}

template <int COUNT>
std::optional<glm::vec<COUNT, double>> Numbers(pugi::xml_attribute attribute) {
    if (!attribute) return std::nullopt;
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    glm::vec<COUNT, double> numbers(0);
    for (int i = 0; i < COUNT; ++i) words >> numbers[i];
    // Both too few and too many values fail. For two numbers, `3,4` passes, `3` leaves the stream
    // failed, and `3 4 5` still has a word to read, as would a unit such as `3 4px`. An absent
    // attribute is not an error and gives nullopt.
    Require(words && !(words >> text), fmt::format("{} must hold {} number(s)", attribute.name(), COUNT));
    return numbers;
}

std::vector<Tint> Tints(pugi::xml_attribute attribute, const Palette& palette) {
    std::vector<Tint> tints;
    std::istringstream names(attribute.value());
    for (std::string name; names >> name;) {
        Require(palette.contains(name), fmt::format("the tint \"{}\" is not in the palette", name));
        Require(name != "white", "white cannot be a tint, since highlights are painted with it");
        const auto& colour = palette.at(name);
        // Compares colours rather than names, because layers are later told apart by finding the
        // colour in the markup. Two names for one colour would be indistinguishable there.
        Require(std::ranges::count(tints, colour, &Tint::colour) == 0, fmt::format("data-tints repeats \"{}\"", name));
        tints.push_back({name, colour});
    }
    Require(tints.size() <= MAX_TINTS, fmt::format("data-tints names more than {} colours", MAX_TINTS));
    return tints;
}

Drawing Describe(pugi::xml_node node, const Area& viewBox, const Palette& palette) {
    Drawing drawing{
        .piece = node.attribute(PIECE).value(),
        .viewBox = viewBox,
        .pivot = Numbers<2>(Inherited(node, "data-pivot")).value_or(glm::dvec2(0)),
        .density = Numbers<1>(Inherited(node, "data-density")).value_or(glm::vec<1, double>(1)).x,
        .border = Numbers<4>(Inherited(node, "data-border")),
        .tints = Tints(Inherited(node, "data-tints"), palette),
    };
    Require(drawing.density > 0, "data-density must be above zero");
    const auto border = drawing.border.value_or(glm::dvec4(0));
    // Equality with the absolute value rules out negative widths. Opposite edges may meet but not
    // overlap: in a viewBox 100 wide, 60 and 40 pass but 60 and 50 do not.
    Require(glm::abs(border) == border && border.x + border.z <= viewBox.Size().x &&
                border.y + border.w <= viewBox.Size().y,
            "data-border does not fit in the viewBox");
    return drawing;
}

}  // namespace

std::vector<Drawing> ParseDrawings(const std::string& svg, const Palette& palette) {
    const auto document = Parse(svg);
    const auto root = document.child("svg");
    // The last two numbers are a size, so `10 20 100 50` spans (10, 20) to (110, 70). A missing
    // viewBox, or a missing <svg>, becomes an empty box and is caught by the rule below.
    const auto box = Numbers<4>(root.attribute("viewBox")).value_or(glm::dvec4(0));
    const Area viewBox{{box.x, box.y}, {box.x + box.z, box.y + box.w}};
    Require(!viewBox.IsEmpty(), "a drawing needs an <svg> element with a viewBox");
    Require(!root.find_node([&](pugi::xml_node node) { return node.attribute(PIECE) && node.parent() != root; }),
            "data-piece belongs on a group directly inside <svg>");

    std::vector<Drawing> drawings;
    for (const auto group : root.children()) {
        const auto name = group.attribute(PIECE);
        if (!name) continue;
        // The search returns the first child with this name, so a second group with the same name
        // finds the other one and fails.
        Require(*name.value() && root.find_child_by_attribute(PIECE, name.value()) == group,
                fmt::format("the piece \"{}\" needs a name of its own", name.value()));
        drawings.push_back(Describe(group, viewBox, palette));
    }
    if (drawings.empty()) drawings.push_back(Describe(root, viewBox, palette));
    return drawings;
}

std::string IsolateDrawing(const std::string& svg, const Drawing& drawing) {
    const auto document = Parse(svg);
    auto root = document.child("svg");
    // Without a fixed size or aspect ratio, the viewBox fills a canvas whose proportions differ
    // slightly from its own.
    for (const auto* name : {"width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
    root.append_attribute("preserveAspectRatio") = "none";

    if (!drawing.piece.empty()) {
        // The rest is hidden rather than removed, because the piece may use or be clipped by some of it.
        auto hidden = root.append_child("defs");
        while (root.first_child() != hidden) hidden.append_move(root.first_child());
        // Each child went into `defs` in its old order, the piece among them. Taking the piece out
        // again and placing it after `defs` makes it the one part that is drawn.
        root.append_move(hidden.find_child_by_attribute(PIECE, drawing.piece.c_str()));
    }
    std::ostringstream markup;
    document.save(markup, "", pugi::format_raw);
    return markup.str();
}

}  // namespace velmora::bake
