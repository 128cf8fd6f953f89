#pragma once

#include <array>
#include <cstdint>

namespace velmora {

/// A chapter of the campaign, with a look of its own. Saved progress stores these numbers.
enum class EEra : std::uint8_t { None, SciFi, Noir, Victorian, CampaignDemo = 5, ArchitectDemo };

inline constexpr std::array ALL_ERAS{EEra::None,      EEra::SciFi,        EEra::Noir,
                                     EEra::Victorian, EEra::CampaignDemo, EEra::ArchitectDemo};

}  // namespace velmora
