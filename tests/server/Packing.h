#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

// What the tests that send the server packed bodies, and watch its memory, share.
namespace velmora {

using Clock = std::chrono::steady_clock;

std::int64_t Milliseconds(Clock::duration duration);

/// Packed by zlib with its gzip wrapper, or with its own.
std::string Packed(std::string_view bytes, int windowBits);
/// With brotli's default window.
std::string BrotliPacked(std::string_view bytes, int quality = 11);

/// A field of the process's memory in /proc, such as "VmRSS" or "VmHWM", in bytes.
std::size_t MemoryOf(pid_t process, std::string_view field);

}  // namespace velmora
