#pragma once

#include <string>
#include <vector>

namespace velmora::bake {

/// Runs a program from the search path, without a shell, and returns all that it printed. Throws if it fails.
std::string RunProgram(std::vector<std::string> command);

}  // namespace velmora::bake
