#include "server/accounts/LoginAttempts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "server/api/ApiError.h"

namespace velmora::server {
namespace {

constexpr std::size_t FAILURES_OF_A_PAIR = 5;
constexpr std::size_t FAILURES_OF_AN_ACCOUNT = 20;
constexpr std::size_t FAILURES_OF_AN_ADDRESS = 20;

/// What each failure counts against, and how many it may have.
std::array<std::pair<std::string, std::size_t>, 3> KeysOf(const std::string& account, const std::string& address) {
    return {{{"pair " + account + ' ' + address, FAILURES_OF_A_PAIR},
             {"account " + account, FAILURES_OF_AN_ACCOUNT},
             {"address " + address, FAILURES_OF_AN_ADDRESS}}};
}

}  // namespace

void LoginAttempts::Check(const std::string& account, const std::string& address) {
    const std::scoped_lock lock(_mutex);
    const Clock::time_point now = Clock::now();
    for (const auto& [key, limit] : KeysOf(account, address)) {
        const auto found = _failures.find(key);
        if (found != _failures.end() && Forget(found->second, now).size() >= limit) {
            throw ApiError(EErrorCode::APIClientRequestRateLimitExceeded,
                           "There were too many failed attempts. Try again later.");
        }
    }
}

void LoginAttempts::Fail(const std::string& account, const std::string& address) {
    const std::scoped_lock lock(_mutex);
    const Clock::time_point now = Clock::now();
    for (const auto& [key, limit] : KeysOf(account, address)) Forget(_failures[key], now).push_back(now);
    // Now and then, rather than at every call, so that the work stays in proportion to the failures.
    if (_failures.size() >= _sweepAt) {
        for (auto entry = _failures.begin(); entry != _failures.end();) {
            entry = Forget(entry->second, now).empty() ? _failures.erase(entry) : std::next(entry);
        }
        _sweepAt = std::max(MIN_SWEEP, 2 * _failures.size());
    }
}

LoginAttempts::Times& LoginAttempts::Forget(Times& times, Clock::time_point now) const {
    while (!times.empty() && now - times.front() >= _memory) times.pop_front();
    return times;
}

}  // namespace velmora::server
