/*
 * Measures a scene that the caller has prepared at three depths: stepping and drawing it,
 * submitting one recorded frame again and again, and stepping and recording without drawing.
 * Comparing them shows where the time of a frame goes.
 */
#include "FrameTiming.h"

#include "Bench.h"
#include "engine/Engine.h"
#include "engine/render/Gpu.h"
#include "engine/render/WorldPainter.h"

namespace velmora {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;

void DrawFrame() {
    Engine::Get().Step(FRAME_SECONDS, EDraw::Yes);
    Gpu::Get().Finish();
}

}  // namespace

void TimeFrames(benchmark::State& state) {
    DrawFrame();
    for ([[maybe_unused]] auto iteration : state) DrawFrame();
    // The batches are counted after the loop, so that counting them is not timed.
    DrawList world;
    WorldPainter::Get().PaintAll(world);
    state.counters["draw_calls"] = static_cast<double>(world.Batches().size());
    state.counters["all_draw_calls"] = static_cast<double>(Engine::Get().RecordFrame().Batches().size());
}

void TimeFrameFloor(benchmark::State& state) {
    DrawFrame();
    // Nothing steps the engine in the loop, so each iteration submits the same batches.
    const DrawList& frame = Engine::Get().RecordFrame();
    for ([[maybe_unused]] auto iteration : state) {
        Gpu::Get().Submit(frame);
        Gpu::Get().Present();
        Gpu::Get().Finish();
    }
}

void TimeFrameCpu(benchmark::State& state) {
    DrawFrame();
    const std::size_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        Engine::Get().Step(FRAME_SECONDS, EDraw::No);
        Engine::Get().RecordFrame();
    }
    // The total is divided by the iterations: 3000 allocations in 100 frames are reported as 30.
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
}

}  // namespace velmora
