#pragma once

#include <chrono>
#include <optional>
#include <string>

// The real date and time in the player's time zone, as opposed to the game's clock.
namespace velmora::inline engine {

using DateTime = std::chrono::sys_seconds;

DateTime CurrentDateTime();
std::chrono::year_month_day LocalDateOf(DateTime moment);
/// The local midnight with which that moment's day began.
DateTime StartOfLocalDay(DateTime moment);

/// ISO 8601 with the zone's offset, such as "2024-08-15T21:30:00+02:00", so that it still names the same moment after
/// the player has changed language or time zone.
std::string ToLocalText(DateTime moment);
/// Nothing unless the text has the form that `ToLocalText` writes.
std::optional<DateTime> FromLocalText(const std::string& text);

}  // namespace velmora::inline engine
