/*
 * Reads a plan file into a flat list of items and patches. ReadLines makes a tree of the lines by
 * their indentation, and ReadFileInto carries out the top level, following "use" into other files.
 * Place and Put then unfold rows, scenes and indented lines recursively, each within the frame of
 * what is above it. Random choices come from dice that are seeded by a line's words and place, so
 * the same plan gives the same result. Scattered things are held back until all the files are
 * read.
 */
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "composer/Plan.h"
#include "core/storage/SerializationHelper.h"
#include "engine/platform/Files.h"

namespace velmora {
namespace {

using SerializationHelper::Split;

// Any other option is refused when its line is read, so a new one has to be entered here too.
// "jitter", "gap" and "on" are used up while reading; the rest are left for whoever builds the
// plan.
const std::set<std::string> OPTIONS{"flip",  "tint",    "lift",  "in",       "only",   "hint",    "wears",
                                    "back",  "idle",    "walk",  "loop",     "rest",   "outside", "inside",
                                    "floor", "windows", "doors", "chimneys", "jitter", "gap",     "on"};

/// A line of a plan, with the lines that are indented below it.
struct Line {
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}", source, problem));
    }
    const std::string& Word(std::size_t index) const {
        if (index >= words.size()) Fail("the line is too short");
        return words[index];
    }
    float Number(std::size_t index) const {
        const std::optional<float> number = SerializationHelper::TryParseFloat(Word(index));
        if (!number) Fail(fmt::format("\"{}\" is no number", Word(index)));
        return *number;
    }
    Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

    std::string source;
    std::size_t indent = 0;
    std::vector<std::string> words;
    std::vector<Line> children;
};

std::vector<Line> ReadLines(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    std::vector<Line> lines;
    int number = 0;
    for (const std::string_view raw : Split(*text, '\n')) {
        std::istringstream words{std::string(raw.substr(0, raw.find('#')))};
        // The number also goes up for blank lines and comments, which are dropped only afterwards,
        // so it matches the file.
        Line line{fmt::format("{}:{}", file.string(), ++number),
                  raw.find_first_not_of(' '),
                  {std::istream_iterator<std::string>(words), {}},
                  {}};
        if (line.words.empty()) continue;
        // Goes down through the last line of each level as long as that is indented less. With
        // indents of 0, 2, 4 and 2, the fourth line becomes a sibling of the second, below the
        // first.
        std::vector<Line>* siblings = &lines;
        while (!siblings->empty() && siblings->back().indent < line.indent) siblings = &siblings->back().children;
        siblings->push_back(std::move(line));
    }
    return lines;
}

class PlanReader {
public:
    // Moves the plan out, so a reader serves for one file only.
    Plan Read(const std::filesystem::path& file) && {
        // Set here and not in ReadFileInto, so that files that are brought in by "use" don't
        // rename the plan.
        _plan.name = file.stem();
        ReadFileInto(file);
        // Last, so that they keep clear of everything that has its place.
        for (const Line& line : _scatters) Scatter(line);
        return std::move(_plan);
    }

private:
    /// Where the lines of a scene, or those below a thing, are placed, and the options that they inherit.
    using Frame = Plan::Item;

    void ReadFileInto(const std::filesystem::path& file) {
        for (const Line& line : ReadLines(file)) {
            const std::string& verb = line.Word(0);
            if (verb == "use") {
                ReadFileInto(file.parent_path() / (line.Word(1) + ".plan"));
            } else if (verb == "scene") {
                // A scene must stand before the lines that place it, or its name is taken for an
                // ordinary thing. Scattered lines are placed at the end and can name any scene.
                if (!_scenes.emplace(line.Word(1), line.children).second) line.Fail("that scene exists already");
            } else if (verb == "shifts" || verb == "music") {
                (verb == "shifts" ? _plan.shifts : _plan.music).assign(line.words.begin() + 1, line.words.end());
            } else if (verb == "background") {
                _plan.background = line.Word(1);
            } else if (verb == "preview") {
                _plan.preview = Vec3(line.Point(1), line.Number(3));
            } else if (verb == "scatter") {
                _scatters.push_back(line);
            } else {
                Place(line, {});
            }
        }
    }

    void Place(const Line& line, const Frame& frame) {
        // Each line has dice of its own, so that changing one line leaves the others' choices alone.
        Reseed(line, frame.position);
        if (line.Word(0) == "paint") return Paint(line, frame);
        if (line.Word(0) != "row") return Put(line, line.Word(0), 3, line.Point(1), frame);

        const int count = static_cast<int>(line.Number(6));
        for (int index = 0; index < count; ++index) {
            // Both ends are included: 5 things from x 0 to x 8 stand at 0, 2, 4, 6 and 8.
            const Vec2 position = Lerp(line.Point(2), line.Point(4), InverseLerp(0, count - 1.0f, index));
            // Children of the thing placed before have seeded the dice for themselves, so each
            // thing in the row starts afresh from its own place.
            Reseed(line, frame.position + position);
            Put(line, line.Word(1), 7, position, frame);
        }
    }

    // Places one thing or scene and then what is indented below it. The item starts as a copy of
    // the frame, from which it has its parent, its direction and the options passed down; options
    // on the line itself replace those.
    void Put(const Line& line, const std::string& things, std::size_t firstOption, Vec2 position, const Frame& frame) {
        Plan::Item item = frame;
        item.source = line.source;
        item.thing = Choose(things);
        ReadOptions(line, firstOption, item);
        // Half as far up and down as sideways: "jitter=0.2" moves by at most 0.2 in x and 0.1 in
        // y.
        if (const auto jitter = item.Number("jitter")) position += *jitter * Vec2(Roll(-1, 1), Roll(-0.5f, 0.5f));
        item.position = InFrame(frame, position);
        // A bare "flip" has an empty value and so counts as yes, while "flip=no" counts as no.
        const bool flips = item.options.ValueOr("flip", "no") != "no";
        // Two mirrorings cancel out: a flipped thing in a mirrored scene faces the usual way, and
        // so do the things below it.
        item.isFlipped = (frame.direction < 0) != flips;

        Frame inner = item;
        inner.direction = item.isFlipped ? -1 : 1;
        // Most options concern the thing alone. "only" is passed on, since what stands on a thing
        // must not stay in a shift from which that thing is gone.
        inner.options.Clear();
        if (item.options.Contains("only")) inner.options.Set("only", item.options["only"]);

        if (const auto scene = _scenes.find(item.thing); scene != _scenes.end()) {
            // A scene adds no item of its own, so its parts keep the frame's parent and must each
            // carry "in" to end up in the container.
            if (item.options.Contains("in")) inner.options.Set("in", item.options["in"]);
            for (const Line& child : scene->second) Place(child, inner);
        } else if (item.thing != "nothing") {
            // Taken before the item is added, when the size is just the index that it will get.
            // For "nothing" the parent stays that of the frame, and the lines below are still
            // placed.
            inner.parent = _plan.items.size();
            _plan.items.push_back(std::move(item));
        }
        for (const Line& child : line.children) Place(child, inner);
    }

    void ReadOptions(const Line& line, std::size_t first, Plan::Item& item) {
        for (std::size_t index = first; index < line.words.size(); ++index) {
            const TextParts halves = Split(line.words[index], '=');
            const std::string option(halves[0]);
            if (!OPTIONS.contains(option)) line.Fail(fmt::format("there is no option \"{}\"", option));
            std::vector<std::string> entries;
            if (halves.size() > 1) {
                // One choice for each entry between commas: "tint=red|blue,cream" may become
                // "blue,cream". An option without "=" gets an empty value, and its presence is
                // what counts.
                for (const std::string_view entry : Split(halves[1], ',')) entries.push_back(Choose(entry));
            }
            item.options.Set(option, fmt::to_string(fmt::join(entries, ",")));
        }
    }

    void Paint(const Line& line, const Frame& frame) {
        Plan::Patch patch{static_cast<int>(line.Number(1)), line.Word(2), {}};
        const std::string& shape = line.Word(3);
        if (shape == "box") {
            const auto [min, max] = Box::Between(line.Point(4), line.Point(6));
            // In order around the box, since Contains takes the points as an outline.
            patch.points = {min, {max.x, min.y}, max, {min.x, max.y}};
        } else if (shape == "oval") {
            constexpr int CORNERS = 48;
            for (int corner = 0; corner < CORNERS; ++corner) {
                const float angle = 2 * std::numbers::pi_v<float> * corner / CORNERS;
                // The second point holds the two radii, not a corner.
                patch.points.push_back(line.Point(4) + line.Point(6) * Vec2(std::cos(angle), std::sin(angle)));
            }
        } else if (shape == "polygon" || shape == "band") {
            std::size_t index = 4;
            if (shape == "band") patch.width = line.Number(index++);
            // Reads at least one point, and an x without its y fails in Word.
            do patch.points.push_back(line.Point(index));
            while ((index += 2) < line.words.size());
        } else {
            line.Fail(fmt::format("there is no shape \"{}\"", shape));
        }
        for (Vec2& point : patch.points) point = InFrame(frame, point);
        _plan.patches.push_back(std::move(patch));
    }

    void Scatter(const Line& line) {
        constexpr int TRIES_EACH = 40;
        Reseed(line, {});
        Plan::Item rules;
        // Read here only for "gap" and "on". Put reads the options again for each thing, so that
        // choices among them differ from one to the next.
        ReadOptions(line, 7, rules);
        const float gap = rules.Number("gap").value_or(1);
        const std::vector<std::string> grounds = rules.List("on");
        const auto isOnItsGround = [&](Vec2 point) {
            return grounds.empty() || std::ranges::count(grounds, _plan.GroundAt(point)) > 0;
        };
        const auto isFree = [&](Vec2 point) {
            const auto isNear = [&](const Plan::Item& item) { return glm::distance(item.position, point) < gap; };
            const Vec2 across(0.8f, 0.4f);
            // Looks to both sides of the point, so that nothing is set right at the edge of its
            // ground. What has just been scattered is in `items` already and keeps its distance
            // too.
            return isOnItsGround(point + across) && isOnItsGround(point - across) &&
                   std::ranges::none_of(_plan.items, isNear);
        };

        const Box area = Box::Between(line.Point(2), line.Point(4));
        Frame scattered;
        scattered.isScattered = true;
        int wanted = static_cast<int>(line.Number(6));
        // Gives up after 40 tries for each thing wanted, so a crowded area simply gets fewer.
        for (int tries = wanted * TRIES_EACH; tries > 0 && wanted > 0; --tries) {
            const Vec2 point{Roll(area.min.x, area.max.x), Roll(area.min.y, area.max.y)};
            if (!isFree(point)) continue;
            Put(line, line.Word(1), 7, point, scattered);
            --wanted;
        }
    }

    static Vec2 InFrame(const Frame& frame, Vec2 point) { return frame.position + point * Vec2(frame.direction, 1); }

    void Reseed(const Line& line, Vec2 place) {
        const std::string text = fmt::format("{} {} {}", fmt::join(line.words, " "), place.x, place.y);
        std::seed_seq seed(text.begin(), text.end());
        _dice.seed(seed);
    }

    // The standard distributions differ between libraries, and a plan must give the same map everywhere.
    float Roll(float least, float most) { return Lerp(least, most, static_cast<float>(_dice() % 1001) / 1000); }

    std::string Choose(std::string_view alternatives) {
        const TextParts each = Split(alternatives, '|');
        // An alternative that is named twice is twice as likely: "nothing|nothing|Hat" gives the
        // hat about once in three times.
        return each.empty() ? "" : std::string(each[_dice() % each.size()]);
    }

    Plan _plan;
    std::map<std::string, std::vector<Line>> _scenes;
    std::vector<Line> _scatters;
    std::mt19937 _dice;
};

}  // namespace

Plan Plan::Read(const std::filesystem::path& file) {
    return PlanReader().Read(file);
}

}  // namespace velmora
