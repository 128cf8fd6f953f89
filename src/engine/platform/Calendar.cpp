#include "engine/platform/Calendar.h"

#include <cstdlib>
#include <ctime>

#include <fmt/chrono.h>

namespace velmora::inline engine {
namespace {

std::tm LocalFields(DateTime moment) {
    return fmt::localtime(static_cast<std::time_t>(moment.time_since_epoch().count()));
}

}  // namespace

DateTime CurrentDateTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::year_month_day LocalDateOf(DateTime moment) {
    const std::tm fields = LocalFields(moment);
    return std::chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
}

DateTime StartOfLocalDay(DateTime moment) {
    const std::tm now = LocalFields(moment);
    std::tm midnight{.tm_mday = now.tm_mday, .tm_mon = now.tm_mon, .tm_year = now.tm_year, .tm_isdst = -1};
    return DateTime(std::chrono::seconds(std::mktime(&midnight)));
}

std::string ToLocalText(DateTime moment) {
    const std::tm fields = LocalFields(moment);
    const long minutes = std::abs(fields.tm_gmtoff) / 60;
    return fmt::format("{:%FT%T}{}{:02}:{:02}", fields, fields.tm_gmtoff < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::optional<DateTime> FromLocalText(const std::string& text) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S%z", &fields);
    if (!rest || *rest != '\0') return std::nullopt;
    // Read first, because timegm clears it.
    const long offset = fields.tm_gmtoff;
    return DateTime(std::chrono::seconds(timegm(&fields) - offset));
}

}  // namespace velmora::inline engine
