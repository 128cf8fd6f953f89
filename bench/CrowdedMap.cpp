/*
 * Builds a crowded map by driving the editor of the running game, keeps its text by object count,
 * and loads that text into a scene for a benchmark. Streets are painted first, then objects are
 * placed one by one, and a night shift is added before the map is turned into text. All random
 * choices follow one fixed seed, so the build does not depend on what ran before it.
 */
#include <map>

#include "Bench.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/tiles/TileGrid.h"
#include "harness/Maps.h"
#include "map/background/BackgroundPainter.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/files/MapSerializer.h"
#include "map/movement/PathSub.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

constexpr float AREA_PER_OBJECT = 3;
constexpr float ASPECT = 16.0f / 9;
constexpr float BLOCK_HEIGHT = 10;
constexpr float STREET_HEIGHT = 4;

// The two lengths multiply to three square units an object: 2500 objects give 7500, so a height of
// about 65 and a width of about 115.5.
Box AreaFor(int objects) {
    const float height = std::sqrt(static_cast<float>(objects) * AREA_PER_OBJECT / ASPECT);
    return Box::Around({}, {height * ASPECT, height});
}

// The remainders never coincide, so the order of the tests does not matter. Of 500 indices, 25 are
// characters, 4 buildings, 10 containers and 461 things.
std::string_view KindOf(int index) {
    if (index % 20 == 0) return "characters";
    if (index % 125 == 1) return "buildings";
    return index % 50 == 2 ? "containers" : "things";
}

std::string AnyOfKind(std::string_view kind) {
    std::vector<std::string> names;
    for (const AssetRef<EntityData>& entry : EntityDataCollection::Instance()->EntityData) {
        const std::string prefix = fmt::format("templates/{}/", kind);
        if (entry->LinkedTemplate && entry->LinkedTemplate->Key().starts_with(prefix)) {
            // Only the leading folder is cut off, so the kind stays part of the name that
            // StartPlacing gets.
            names.push_back(entry->LinkedTemplate->Key().substr(std::strlen("templates/")));
        }
    }
    return Random::Pick(names);
}

void PaintStreets(const Box& area) {
    BackgroundPainter& painter = *BackgroundPainter::Instance();
    const TileGrid& grid = *painter.RequireComponent<TileGrid>();
    // Steps of a third of a cell keep the samples from jumping over one. Painting a cell
    // repeatedly gives it the same colour.
    const Vec2 step = grid.CellSize() / 3.0f;
    for (float y = area.min.y; y < area.max.y; y += step.y) {
        // Of every 10 units of height the first 4 are street, and the other 6 stay unpainted.
        if (std::fmod(y - area.min.y, BLOCK_HEIGHT) > STREET_HEIGHT) continue;
        for (float x = area.min.x; x < area.max.x; x += step.x) {
            painter.OverrideTile(0, grid.WorldToCell({x, y}), *Assets::NamedColour("sand"), Shift::Mode());
        }
    }
}

std::string Build(int objects) {
    OpenEditor(RunningGame());
    Random::Seed(1);
    const Box area = AreaFor(objects);
    PaintStreets(area);
    for (int index = 0; index < objects; ++index) {
        const Vec2 position{Random::Float(area.min.x, area.max.x), Random::Float(area.min.y, area.max.y)};
        if (auto* path = StartPlacing(AnyOfKind(KindOf(index)), position)->GetComponent<PathSub>()) {
            path->AddPoint(position);
            path->AddPoint(position + Vec2(Random::Float(4, 8), Random::Float(-3, 3)));
        }
    }
    RunningGame().StepSeconds(0.5f);
    Shift::AddShiftMode(EShiftType::Night);
    RunningGame().StepSeconds(0.5f);
    return MapSerializer::MapText();
}

}  // namespace

const std::string& CrowdedMap(int objects) {
    static std::map<int, std::string> maps;
    // A map never moves its elements, so references returned earlier stay valid when another count
    // is added.
    std::string& text = maps[objects];
    if (text.empty()) text = Build(objects);
    return text;
}

void OpenCrowdedMap(int objects, EGameState state) {
    // The text comes first, because making it for a new count uses the same running game and
    // leaves its editor full of objects.
    const std::string& text = CrowdedMap(objects);
    OpenEditor(RunningGame());
    LoadMapText(RunningGame(), text, state);
    CameraController::Instance()->SetZoomOffset(AreaFor(objects).max.y);
    RunningGame().StepSeconds(2);
}

}  // namespace velmora
