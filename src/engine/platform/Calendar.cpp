/*
 * Converts between moments in whole UTC seconds and the local calendar's fields or text. The local
 * functions go through `LocalFields` one way and `FromLocalFields` the other, so the system's time
 * zone rules decide the offset.
 */
#include "engine/platform/Calendar.h"

#include <ctime>

#include <fmt/chrono.h>

namespace velmora::inline engine {
namespace {

std::tm LocalFields(DateTime moment) {
    return fmt::localtime(static_cast<std::time_t>(moment.time_since_epoch().count()));
}

DateTime FromLocalFields(std::tm fields) {
    // The time zone decides whether it is summer time.
    fields.tm_isdst = -1;
    return DateTime(std::chrono::seconds(std::mktime(&fields)));
}

}  // namespace

DateTime CurrentDateTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::year_month_day LocalDateOf(DateTime moment) {
    const std::tm fields = LocalFields(moment);
    // `tm_year` counts from 1900 and `tm_mon` from 0: 124 and 7 make August 2024.
    return std::chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
}

DateTime StartOfLocalDay(DateTime moment) {
    const std::tm now = LocalFields(moment);
    // The time fields stay 0. Subtracting the seconds since midnight would go wrong on days when
    // the clocks change.
    return FromLocalFields({.tm_mday = now.tm_mday, .tm_mon = now.tm_mon, .tm_year = now.tm_year});
}

std::string ToLocalText(DateTime moment) {
    return fmt::format("{:%F %T}", LocalFields(moment));
}

std::optional<DateTime> FromLocalText(const std::string& text) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    // Parsing stops where the format ends, so trailing text must be turned down here.
    if (!rest || *rest != '\0') return std::nullopt;
    return FromLocalFields(fields);
}

std::string ToIsoText(DateTime moment) {
    return fmt::format("{:%FT%T}Z", fmt::gmtime(moment.time_since_epoch().count()));
}

}  // namespace velmora::inline engine
