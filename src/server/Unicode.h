#pragma once

#include <string>
#include <string_view>

namespace velmora::server {

/// The number of code points in valid UTF-8.
std::size_t CharacterCount(std::string_view text);

/// A form of valid UTF-8 in which texts that differ only by case are equal.
std::string FoldCase(std::string_view text);

}  // namespace velmora::server
