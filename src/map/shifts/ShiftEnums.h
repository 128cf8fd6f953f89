#pragma once

#include <cstdint>

namespace velmora {

/// Which of a map's shifts is meant. Saved maps store these numbers.
enum class EShiftMode : std::uint8_t { Invalid, Primary, Secondary, MAX };

/// What a shift looks and sounds like. Saved maps store these numbers.
enum class EShiftType : std::uint8_t { Undefined, Day, Night, Overcast, Misty, Cold };

}  // namespace velmora
