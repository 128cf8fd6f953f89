/*
 * Runs the registered benchmarks inside one running game and supplies the memory figures that they
 * report. The game's address is stored before the first benchmark starts, so RunningGame may be
 * called only from then on. Allocations are counted by replacing the global operators, and
 * resident memory is read from the Linux process status.
 */
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "Bench.h"

namespace {

velmora::Journey* runningGame = nullptr;

/// A line of /proc/self/status, such as "VmRSS", in megabytes.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon rules out longer names that merely begin with the field. A line "VmRSS: 20480
        // kB" gives 20, as the conversion skips blanks and stops at the unit.
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

// The graphics driver's threads allocate too.
thread_local std::size_t allocationCount = 0;

}  // namespace

// The default array form ends up here too and is counted. Over-aligned allocations have an
// operator of their own and are not.
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

velmora::Journey& velmora::RunningGame() {
    return *runningGame;
}

std::size_t velmora::AllocationCount() {
    return allocationCount;
}

double velmora::ResidentMegabytes() {
    return StatusMegabytes("VmRSS");
}

double velmora::PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM");
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    velmora::Play([](velmora::Journey& game) {
        runningGame = &game;
        benchmark::RunSpecifiedBenchmarks();
    });
    // Benchmarks have no assertions of their own here, but one that fails in the test harness
    // still fails the program.
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
