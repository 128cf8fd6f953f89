#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http/Request.h"
#include "server/http/RequestReader.h"

namespace velmora::server {

/// How long a client may take.
struct Deadlines {
    /// For the head of a request, and for the start of taking a reply.
    std::chrono::seconds head{10};
    /// A body, or a reply, gets one second more for each so many bytes. Of a reply, only what the client has taken
    /// counts, and not what waits for it in the server's buffers.
    std::size_t slowestBytesPerSecond = 16 << 10;
};

/// The requests that keep a worker busy for long, and the workers of their own that answer them, so that however many
/// come at once, the other requests never wait behind them.
struct SlowLane {
    std::function<bool(const HttpRequest&)> takes;
    unsigned workers = 1;
};

/// Serves the connections of one listening socket: one thread reads whole requests and writes replies for all of
/// them, and a few workers answer the requests that are complete, those of a slow lane apart. So a client that is
/// slow, or stops, holds nothing but its own connection, and that only until its deadline. One request is answered on
/// each connection. A reply that comes in pieces is read a piece at a time, as the client takes it.
///
/// What the requests and replies of all connections hold is counted against one budget as it grows. A request may
/// hold a call's share whatever the others hold; one that may hold more has its head checked first, and until the
/// check has let it in its body is not read.
class ConnectionLoop {
public:
    using Handler = std::function<Reply(const HttpRequest&)>;
    /// Given a request of which only the head has been read: a reply refuses it, nothing lets its body in.
    using HeadCheck = std::function<std::optional<Reply>(const HttpRequest&)>;

    /// Takes over the listening socket. One address may have `mostPerAddress` connections at once; further ones are
    /// closed as they come. The handler and the check are called on the workers, several at a time.
    ConnectionLoop(int listener, Deadlines deadlines, std::size_t mostPerAddress, Handler handler, HeadCheck check,
                   SlowLane slowLane = {});
    /// Lets the workers finish what they answer, but sends no more replies.
    ~ConnectionLoop();
    ConnectionLoop(const ConnectionLoop&) = delete;
    ConnectionLoop& operator=(const ConnectionLoop&) = delete;

    /// False once the listening socket has failed.
    bool IsServing() const { return _serving; }

private:
    using Clock = std::chrono::steady_clock;
    /// Checking waits for the check of a head. Closing reads and drops what the client still sends after its reply,
    /// since closing a socket that has bytes unread would reset the connection, and the reply with it. It lasts while
    /// the kernel still sends the reply, as long as the client takes it in time.
    enum class EPhase { Reading, Checking, Answering, Writing, Closing };

    struct Connection {
        std::string address;
        /// What counts as one address for the limit: an IPv6 address, by its network of 64 bits.
        std::string network;
        Clock::time_point since;
        EPhase phase = EPhase::Reading;
        RequestReader reader;
        /// What is being sent: a reply whole, or the head or one piece of one that comes in pieces.
        std::string reply;
        std::size_t sent = 0;
        /// What follows `reply`, from the piece of that index on.
        std::shared_ptr<ReplyPieces> pieces;
        std::size_t nextPiece = 0;
        Clock::time_point replied;
        /// Of the whole reply: what the kernel was given, and what the client has taken of it and what the kernel has
        /// still to send, as far as is known.
        std::size_t sentInAll = 0;
        std::size_t taken = 0;
        std::size_t unsent = 0;
        /// What it counts for against the memory that all connections share.
        std::size_t held = 0;
        /// Whether its head has been checked, and so it may hold more than a call's share.
        bool checked = false;
        /// Whether its socket is not watched while what it has sent is read a turn at a time.
        bool behind = false;
    };

    struct Job {
        int socket;
        HttpRequest request;
        /// Only the head is to be checked.
        bool isHead = false;
    };
    /// Nothing lets the body in.
    struct Verdict {
        int socket;
        std::optional<std::string> refusal;
    };
    struct Answer {
        int socket;
        std::string bytes;
        std::shared_ptr<ReplyPieces> pieces;
    };
    /// The jobs that one group of workers takes, oldest first.
    struct Lane {
        std::deque<Job> jobs;
        std::condition_variable workToDo;
    };

    void Run();
    void Accept();
    void Read(int socket, Connection& connection);
    /// Does what comes next for a request, once some of it has been read.
    void GoOn(int socket, Connection& connection);
    void Admit(int socket, Connection& connection);
    /// Gives each request that is behind another turn.
    void CatchUp();
    void TakeVerdicts();
    void Write(int socket, Connection& connection);
    void Drain(int socket);
    void StartReply(int socket, Connection& connection, std::string bytes,
                    std::shared_ptr<ReplyPieces> pieces = nullptr);
    /// Tells whether there was a next piece to send, and closes the connection if it could not be read.
    bool NextPiece(int socket, Connection& connection);
    /// Asks the kernel how much of what it was given it still has to send.
    static void NoteTaken(int socket, Connection& connection);
    /// Resets rather than closes a connection whose client has stopped taking its reply, so that the kernel drops
    /// what is left to send.
    void Close(int socket, bool reset = false);
    /// Tells whether the connection may hold that much, in place of what it held, and if so counts it.
    bool Hold(Connection& connection, std::size_t bytes);
    /// Counts what the connection holds now, in place of what it held.
    void Count(Connection& connection, std::size_t bytes);
    /// How much the request of the connection may hold, and the status with which it is refused beyond that.
    std::pair<std::size_t, int> RoomFor(const Connection& connection) const;
    void TakeAnswers();
    /// Closes the connections that are past their deadlines, and tells how long until the next one is.
    int DropLateOnes();
    Clock::time_point DeadlineOf(const Connection& connection) const;
    /// No events stops watching: a socket that is watched for none still reports its errors, again and again.
    void Watch(int socket, unsigned events);
    void StopWatching(int socket);
    void Work(Lane& lane);
    /// Gives the loop thread what a worker has done, and wakes it to take it.
    template <class Item>
    void HandToLoop(std::vector<Item>& list, Item item);
    void WakeUp();

    int _listener;
    int _poller;
    /// Written by a worker that has an answer, or to stop.
    int _wakeUp;
    Deadlines _deadlines;
    Handler _handler;
    std::function<bool(const HttpRequest&)> _isSlow;
    HeadCheck _check;
    std::size_t _maxConnections;
    std::size_t _mostPerAddress;
    std::unordered_map<std::string, std::size_t> _connectionsPerNetwork;
    bool _accepting = true;
    std::size_t _heldBytes = 0;
    std::unordered_map<int, Connection> _connections;
    /// The connections that have sent more than has been read.
    std::vector<int> _behind;
    std::atomic<bool> _serving = true;
    std::atomic<bool> _stopping = false;

    std::mutex _mutex;
    Lane _lane;
    Lane _slowLane;
    std::vector<Answer> _answers;
    std::vector<Verdict> _verdicts;
    std::vector<std::jthread> _workers;
    std::jthread _thread;
};

}  // namespace velmora::server
