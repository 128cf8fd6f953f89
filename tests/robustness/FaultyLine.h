#pragma once

#include <atomic>
#include <thread>

namespace velmora {

/// `Die` carries the request to the backend, cuts its reply short and refuses every later connection.
enum class ELineFault { Refuse, Stall, CutRequest, CutReply, Die };

/// Carries the bytes between the running game and its backend, one connection at a time, and fails when it is told to.
/// Make it inside a script.
class FaultyLine {
public:
    FaultyLine();
    ~FaultyLine();

    /// After that many sound connections, every one fails until `Mend`. What is cut short keeps its head and that share
    /// of its body.
    void FailAfter(int connections, ELineFault fault, float cut = 0.5f);
    /// A stalled connection is dropped.
    void Mend();
    bool HasFailed() const { return _hasFailed; }

private:
    void Serve(const std::stop_token& stop);
    void Carry(int game, const std::stop_token& stop);

    int _backendPort;
    int _listener;
    std::atomic<int> _soundConnections;
    std::atomic<ELineFault> _fault = ELineFault::Refuse;
    std::atomic<float> _cut = 0.5f;
    std::atomic<bool> _hasFailed = false;
    std::atomic<bool> _hasDied = false;
    std::jthread _thread;
};

}  // namespace velmora
