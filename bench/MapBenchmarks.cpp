/*
 * Times what is done with a crowded map: showing, loading, saving and clicking it, dragging all of
 * it, and pasting a copy and undoing that. Each benchmark opens a map with as many objects as its
 * argument says, in the game state that the action needs, and does so before its timed loop. They
 * share the one running game, so each has to open its own map rather than rely on what the last
 * one left.
 */
#include "Bench.h"
#include "FrameTiming.h"
#include "core/flow/LoadAssistant.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/base/Random.h"
#include "harness/Maps.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "play/PlayerInteract.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

int Objects(const benchmark::State& state) {
    return static_cast<int>(state.range());
}

// Selects what is in the scene at this moment, so the map has to be open already.
void SelectEverything() {
    std::vector<SceneObject*> objects;
    for (const Ref<Entity>& entity : Entities()) objects.push_back(&entity->Object());
    ArchitectSelector::SelectObjects(objects);
}

// Taking the timer as a template argument gives each one a function of its own, which the
// registration below can name.
template <void (*Time)(benchmark::State&)>
void InPlay(benchmark::State& state) {
    OpenCrowdedMap(Objects(state), EGameState::Playmode);
    Time(state);
}

void MapLoad(benchmark::State& state) {
    OpenCrowdedMap(Objects(state), EGameState::Playmode);
    // The baseline is taken after a first load, so that what this load brings in once does not
    // count as growth.
    const double resident = ResidentMegabytes();
    const std::size_t allocationsBefore = AllocationCount();
    const std::int64_t framesBefore = Time::Frame();
    for ([[maybe_unused]] auto iteration : state) {
        // OpenCrowdedMap has already built this text, so here it is only looked up and the loop
        // does not time the building.
        LoadAssistant::LoadMap(LoadAssistant::MapContent{CrowdedMap(Objects(state))}, false, EGameState::Playmode);
        RunningGame().WaitUntilLoaded();
    }
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
    // How many frames a load is spread over: 60 frames in 12 loads are reported as 5.
    state.counters["frames"] = {static_cast<double>(Time::Frame() - framesBefore), benchmark::Counter::kAvgIterations};
    // What the loads have added, which would grow with their number if they kept anything.
    state.counters["growth_mb"] = ResidentMegabytes() - resident;
    state.counters["peak_mb"] = PeakResidentMegabytes();
}

void MapSave(benchmark::State& state) {
    OpenCrowdedMap(Objects(state), EGameState::Architect);
    // Without this the result would be unused, and the compiler would be free to drop work on it.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(MapSerializer::MapText());
}

void Click(benchmark::State& state) {
    OpenCrowdedMap(Objects(state), EGameState::Playmode);
    ArchitectSelector& selector = ArchitectSelector::Instance();
    // The radius of a click grows with the view.
    CameraController::Instance()->SetZoomOffset(5);
    // Where the pointer lands is chosen beforehand, so that what is timed is the click alone and not a look at a
    // random entity of the map.
    const std::vector<Ref<Entity>> entities = Entities();
    std::vector<Vec2> points(4096);
    // Aims slightly above the entity's position.
    for (Vec2& point : points) point = Vec2(Random::Pick(entities)->Position()) + Vec2(0, 0.3f);
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The points are used in turn, and click 4097 starts again with the first. The hits of
        // this call are what the next line chooses from, so the two must stay in this order.
        selector.CheckOverlapObject(points[next++ % points.size()]);
        benchmark::DoNotOptimize(PlayerInteract::FindFrontMostHitPrioritized(selector.ClickHits(), false));
    }
}

void DragAll(benchmark::State& state) {
    OpenCrowdedMap(Objects(state), EGameState::Architect);
    SelectEverything();
    ArchitectMover::StartMoving(false, true);
    float angle = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The target runs round a circle of radius 3, about 0.6 units an iteration and a full turn
        // in some 31, so every step has a real move to carry out while the selection stays near
        // its start.
        angle += 0.2f;
        ArchitectMover::UpdateMove(3.0f * Vec2(std::cos(angle), std::sin(angle)));
        RunningGame().Step();
    }
    ArchitectMover::StopMoving();
}

void PasteUndo(benchmark::State& state) {
    const int objects = Objects(state);
    OpenCrowdedMap(objects, EGameState::Architect);
    SelectEverything();
    ArchitectClipBoard::Copy(true);
    for ([[maybe_unused]] auto iteration : state) {
        ArchitectClipBoard::Paste(false, true);
        // A paste is spread over frames, so both its end and the doubled count are awaited. With
        // 125 objects the map grows to 250, and the undo must bring it back to 125 before the next
        // paste, or the condition would never hold again.
        RunningGame().StepUntil(
            [=] { return !ArchitectClipBoard::IsPasting() && CurrentMapData::ObjectCount() == 2 * objects; });
        ActionTracker::Undo();
        RunningGame().StepUntil([=] { return CurrentMapData::ObjectCount() == objects; });
    }
}

BENCHMARK(InPlay<TimeFrameFloor>)->Name("FrameFloor")->Arg(2500)->UseRealTime();
BENCHMARK(InPlay<TimeFrames>)->Name("Frame")->Arg(2500)->UseRealTime();
BENCHMARK(InPlay<TimeFrameCpu>)->Name("FrameCpu")->Arg(250)->Arg(2500)->UseRealTime();
BENCHMARK(MapLoad)->Arg(250)->Arg(2500)->UseRealTime();
BENCHMARK(MapSave)->Arg(2500)->UseRealTime();
BENCHMARK(Click)->Arg(250)->Arg(2500)->UseRealTime();
BENCHMARK(DragAll)->Arg(250)->Arg(2500)->UseRealTime();
// Half the usual sizes, because the paste doubles them to 250 and 2500.
BENCHMARK(PasteUndo)->Arg(125)->Arg(1250)->UseRealTime();

}  // namespace
}  // namespace velmora
