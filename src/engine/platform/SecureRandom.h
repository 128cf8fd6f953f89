#pragma once

#include <string>

namespace velmora::inline engine {

/// Bytes that nobody can predict, for secrets such as the device id. Throws if the system has none to give.
std::string SecureRandomBytes(std::size_t count);

}  // namespace velmora::inline engine
