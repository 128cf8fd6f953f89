#pragma once

#include <chrono>
#include <condition_variable>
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
    /// A password login that has begun and whose outcome is not yet known. Until it ends it counts as a failure, so
    /// that guesses sent at once are counted as exactly as those sent one after another. It ends as no failure unless
    /// it has failed.
    class Attempt {
    public:
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;
        ~Attempt();

        void Fail();

    private:
        friend class LoginAttempts;
        Attempt(LoginAttempts& attempts, std::string account, std::string address)
            : _attempts(&attempts), _account(std::move(account)), _address(std::move(address)) {}

        LoginAttempts* _attempts;
        std::string _account;
        std::string _address;
    };

    explicit LoginAttempts(std::chrono::seconds memory) : _memory(memory) {}

    /// Throws `APIClientRequestRateLimitExceeded` while the account or the address has failed too often, counting
    /// the attempts under way as failures. `account` names the account, or what was asked for where there is none.
    void Check(const std::string& account, const std::string& address);
    void Fail(const std::string& account, const std::string& address);
    /// Throws as `Check` does once the failures alone are too many, and while those under way would make them so,
    /// waits for these to end. Those end without the database, so the caller must not hold it.
    [[nodiscard]] Attempt Begin(const std::string& account, const std::string& address);

private:
    using Clock = std::chrono::steady_clock;
    /// Oldest first.
    using Times = std::deque<Clock::time_point>;
    static constexpr std::size_t MIN_SWEEP = 1024;
    enum class ERoom { Enough, NotYet, None };

    /// Whether as many failures as the attempts under way, and one more, would still be allowed.
    ERoom RoomFor(const std::string& account, const std::string& address, Clock::time_point now);
    void Count(const std::string& account, const std::string& address, Clock::time_point now);
    void End(const Attempt& attempt, bool failed);
    /// Drops the times that are older than the memory.
    Times& Forget(Times& times, Clock::time_point now) const;

    std::chrono::seconds _memory;
    std::mutex _mutex;
    std::condition_variable _ended;
    std::unordered_map<std::string, Times> _failures;
    /// By the same keys as the failures.
    std::unordered_map<std::string, std::size_t> _underWay;
    std::size_t _sweepAt = MIN_SWEEP;
};

}  // namespace velmora::server
