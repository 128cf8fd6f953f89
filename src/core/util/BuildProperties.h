/*
 * Fixes at compile time which build this is, for the toggles and the log to compare against.
 */
#pragma once

namespace velmora {

// `Complete` is the zero value, which a toggle's `EBuildConfig` field holds until it is set.
enum class EBuildConfig { Complete, CampaignDemo, ArchitectDemo };
enum class EBuildType { Retail, Logs, Debug, ProfilerLink };
enum class EBuildPlatform { PC, Xbox, Switch, Playstation, Mobile, Windows, Steam, SteamDeck, GOG, Mac };
enum class EBuildGame { VLR2, VLR3 };

inline constexpr EBuildConfig BUILD_CONFIG = EBuildConfig::Complete;
inline constexpr EBuildType BUILD_TYPE = EBuildType::Retail;
inline constexpr EBuildPlatform BUILD_PLATFORM = EBuildPlatform::Mobile;
inline constexpr EBuildGame BUILD_GAME = EBuildGame::VLR3;

}  // namespace velmora
