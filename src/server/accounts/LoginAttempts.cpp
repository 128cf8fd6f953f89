/*
 * Limits password guessing by keeping the times of recent failures and the number of unfinished
 * attempts under three keys: the pair, the account and the address. Begin reserves a place under
 * all three, and the Attempt gives it back when it fails or is destroyed. One mutex guards both
 * maps, and RoomFor, Count and Forget expect their caller to hold it.
 */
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
    // The leading word keeps the kinds apart, so an account and an address with the same text
    // never share a count.
    return {{{"pair " + account + ' ' + address, FAILURES_OF_A_PAIR},
             {"account " + account, FAILURES_OF_AN_ACCOUNT},
             {"address " + address, FAILURES_OF_AN_ADDRESS}}};
}

ApiError TooManyFailures() {
    return {EErrorCode::APIClientRequestRateLimitExceeded, "There were too many failed attempts. Try again later."};
}

}  // namespace

LoginAttempts::Attempt::~Attempt() {
    if (_attempts) _attempts->End(*this, false);
}

void LoginAttempts::Attempt::Fail() {
    // Clears the pointer first, so that the destructor does not end the attempt a second time.
    if (_attempts) std::exchange(_attempts, nullptr)->End(*this, true);
}

void LoginAttempts::Check(const std::string& account, const std::string& address) {
    const std::scoped_lock lock(_mutex);
    if (RoomFor(account, address, Clock::now()) != ERoom::Enough) throw TooManyFailures();
}

void LoginAttempts::Fail(const std::string& account, const std::string& address) {
    const std::scoped_lock lock(_mutex);
    Count(account, address, Clock::now());
}

LoginAttempts::Attempt LoginAttempts::Begin(const std::string& account, const std::string& address) {
    std::unique_lock lock(_mutex);
    ERoom room = ERoom::NotYet;
    _ended.wait(lock, [&] { return (room = RoomFor(account, address, Clock::now())) != ERoom::NotYet; });
    if (room == ERoom::None) throw TooManyFailures();
    // Still under the lock that RoomFor was asked under, so two threads cannot both take the last
    // place.
    for (const auto& [key, limit] : KeysOf(account, address)) ++_underWay[key];
    return {*this, account, address};
}

LoginAttempts::ERoom LoginAttempts::RoomFor(const std::string& account, const std::string& address,
                                            Clock::time_point now) {
    ERoom room = ERoom::Enough;
    for (const auto& [key, limit] : KeysOf(account, address)) {
        const auto found = _failures.find(key);
        const std::size_t failures = found == _failures.end() ? 0 : Forget(found->second, now).size();
        // Too many failures under one key outweigh a mere wait under another. With a limit of 5, 3
        // failures and 1 attempt under way leave room, 3 and 2 mean waiting, and 5 failures
        // refuse.
        if (failures >= limit) return ERoom::None;
        const auto underWay = _underWay.find(key);
        if (underWay != _underWay.end() && failures + underWay->second >= limit) room = ERoom::NotYet;
    }
    return room;
}

void LoginAttempts::Count(const std::string& account, const std::string& address, Clock::time_point now) {
    for (const auto& [key, limit] : KeysOf(account, address)) Forget(_failures[key], now).push_back(now);
    // Now and then, rather than at every call, so that the work stays in proportion to the failures.
    if (_failures.size() >= _sweepAt) {
        for (auto entry = _failures.begin(); entry != _failures.end();) {
            entry = Forget(entry->second, now).empty() ? _failures.erase(entry) : std::next(entry);
        }
        // If 1500 keys remain the next sweep comes at 3000, and if 100 remain it comes at 1024.
        _sweepAt = std::max(MIN_SWEEP, 2 * _failures.size());
    }
}

void LoginAttempts::End(const Attempt& attempt, bool failed) {
    {
        const std::scoped_lock lock(_mutex);
        for (const auto& [key, limit] : KeysOf(attempt._account, attempt._address)) {
            if (const auto found = _underWay.find(key); --found->second == 0) _underWay.erase(found);
        }
        // Counted under the same lock that gave the place back, so no waiting thread sees the
        // place free before the failure is recorded.
        if (failed) Count(attempt._account, attempt._address, Clock::now());
    }
    // Wakes every waiter, since they may be waiting on different keys.
    _ended.notify_all();
}

LoginAttempts::Times& LoginAttempts::Forget(Times& times, Clock::time_point now) const {
    while (!times.empty() && now - times.front() >= _memory) times.pop_front();
    return times;
}

}  // namespace velmora::server
