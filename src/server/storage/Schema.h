#pragma once

#include <span>

namespace velmora::server {

/// The SQL that takes a database from each version to the next. Its version is the number of steps that it has had.
std::span<const char* const> SchemaSteps();

}  // namespace velmora::server
