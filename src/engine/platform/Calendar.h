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

/// Such as "2024-08-15 21:30:00", whatever the language.
std::string ToLocalText(DateTime moment);
/// Nothing unless the text has the form that `ToLocalText` writes.
std::optional<DateTime> FromLocalText(const std::string& text);
/// ISO 8601 in UTC, such as "2024-08-15T19:30:00Z", for servers.
std::string ToIsoText(DateTime moment);

}  // namespace velmora::inline engine
