#pragma once

#include <benchmark/benchmark.h>

namespace velmora {

// Each of these times frames of the engine that is running, after one that uploads the pages and warms the lists.

/// Whole frames, until they have been drawn. Counts the world's `draw_calls`, and `all_draw_calls` with the
/// interface's.
void TimeFrames(benchmark::State& state);
/// The batches of one frame, handed to SDL again and again and drawn.
void TimeFrameFloor(benchmark::State& state);
/// Frames up to the hand-over to SDL. Counts `allocations`.
void TimeFrameCpu(benchmark::State& state);

}  // namespace velmora
