#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace velmora::server {

/// Remembers the failed password logins and recovery requests for a while, so that nobody can guess passwords or
/// probe for accounts at leisure. Any thread may use it.
///
/// A few failures lock out the pair of one account and one client address; more lock out the account from everywhere,
/// or the address from every account. So a stranger who tries a friend's account locks it out only from the
/// stranger's own address until the failures grow many, and nothing locks out a device's login without a password.
class LoginAttempts {
public:
    explicit LoginAttempts(std::chrono::seconds memory) : _memory(memory) {}

    /// Throws `APIClientRequestRateLimitExceeded` while the account or the address has failed too often. `account`
    /// names the account, or what was asked for where there is none.
    void Check(const std::string& account, const std::string& address);
    void Fail(const std::string& account, const std::string& address);

private:
    using Clock = std::chrono::steady_clock;
    /// Oldest first.
    using Times = std::deque<Clock::time_point>;
    static constexpr std::size_t MIN_SWEEP = 1024;

    /// Drops the times that are older than the memory.
    Times& Forget(Times& times, Clock::time_point now) const;

    std::chrono::seconds _memory;
    std::mutex _mutex;
    std::unordered_map<std::string, Times> _failures;
    std::size_t _sweepAt = MIN_SWEEP;
};

}  // namespace velmora::server
