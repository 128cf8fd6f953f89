#include "server/http/ConnectionLoop.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::server {
namespace {

constexpr std::size_t MOST_CONNECTIONS = 4096;
/// Of the requests and the replies of all connections together, so that many slow clients cannot make the server run
/// out of memory. Those that would go beyond it are answered 503, but for those as small as a call's, of which each
/// connection may hold one whatever the others hold.
constexpr std::size_t MOST_HELD_BYTES = 512 << 20;
/// What a request may hold whatever the others hold, and before its head has been checked: the body of a call, the
/// bytes of a read that are not unpacked yet, and the state of a decoder with a small window.
constexpr std::size_t CALL_SHARE = 1 << 20;
/// Left for the database, the log and whatever else the process opens.
constexpr std::size_t FILES_KEPT_FREE = 64;
constexpr std::size_t READ_BYTES = 64 << 10;
constexpr int READS_AT_ONCE = 16;
/// How long the requests that are behind take their turns before the other connections are served again.
constexpr std::chrono::milliseconds TURNS_TAKE{2};
/// So that a client that connects again and again cannot keep the loop from everyone else.
constexpr int ACCEPTS_AT_ONCE = 64;
constexpr int EVENTS_AT_ONCE = 64;
constexpr const char* CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
/// How long the rest of a request that was refused, or came too late, is waited for.
constexpr std::chrono::seconds LINGER{2};
/// The longest wait of the loop, far below where the count of milliseconds would overflow.
constexpr int LONGEST_WAIT_MILLISECONDS = 60'000;

int Checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

/// As many connections as the process may have files for, raising its own limit as far as it may.
std::size_t MaxConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return std::clamp<std::size_t>(files.rlim_cur, FILES_KEPT_FREE * 2, MOST_CONNECTIONS + FILES_KEPT_FREE) -
           FILES_KEPT_FREE;
}

struct Peer {
    std::string address;
    std::string network;
};

/// An IPv6 address of its own is given to each device of a network of 64 bits, so such a network counts as one
/// address. An IPv4 address, also one written as IPv6, counts by itself.
Peer PeerOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family != AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        const std::string written = inet_ntop(AF_INET, &address, text, sizeof text) ? text : "";
        return {.address = written, .network = written};
    }
    const in6_addr address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    const std::string written = inet_ntop(AF_INET6, &address, text, sizeof text) ? text : "";
    if (IN6_IS_ADDR_V4MAPPED(&address)) return {.address = written, .network = written};
    in6_addr network{};
    std::copy_n(address.s6_addr, 8, network.s6_addr);
    return {.address = written, .network = inet_ntop(AF_INET6, &network, text, sizeof text) ? text : ""};
}

}  // namespace

ConnectionLoop::ConnectionLoop(int listener, Deadlines deadlines, std::size_t mostPerAddress, Handler handler,
                               HeadCheck check, SlowLane slowLane)
    : _listener(listener),
      _poller(Checked(epoll_create1(EPOLL_CLOEXEC), "epoll_create1")),
      _wakeUp(Checked(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), "eventfd")),
      _deadlines(deadlines),
      _handler(std::move(handler)),
      _isSlow(std::move(slowLane.takes)),
      _check(std::move(check)),
      _maxConnections(MaxConnections()),
      _mostPerAddress(std::max<std::size_t>(mostPerAddress, 1)) {
    fcntl(_listener, F_SETFL, fcntl(_listener, F_GETFL) | O_NONBLOCK);
    Watch(_listener, EPOLLIN);
    Watch(_wakeUp, EPOLLIN);
    // The database lets one request at a time change it, so a few workers are plenty.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    for (unsigned index = 0; index < workers; ++index) _workers.emplace_back([this] { Work(_lane); });
    if (_isSlow) {
        for (unsigned index = 0; index < slowLane.workers; ++index) _workers.emplace_back([this] { Work(_slowLane); });
    }
    _thread = std::jthread([this] { Run(); });
}

ConnectionLoop::~ConnectionLoop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        _lane.jobs.clear();
        _slowLane.jobs.clear();
    }
    _lane.workToDo.notify_all();
    _slowLane.workToDo.notify_all();
    WakeUp();
    _thread.join();
    _workers.clear();
    for (const auto& [socket, connection] : _connections) close(socket);
    close(_wakeUp);
    close(_poller);
    close(_listener);
}

void ConnectionLoop::Run() {
    epoll_event events[EVENTS_AT_ONCE];
    while (!_stopping) {
        const int wait = DropLateOnes();
        const int count = epoll_wait(_poller, events, EVENTS_AT_ONCE, _behind.empty() ? wait : 0);
        if (count < 0 && errno != EINTR) break;
        for (int index = 0; index < count; ++index) {
            const int socket = events[index].data.fd;
            if (socket == _listener) {
                if (events[index].events & EPOLLERR) _serving = false;
                Accept();
            } else if (socket == _wakeUp) {
                TakeAnswers();
                TakeVerdicts();
            } else if (const auto found = _connections.find(socket); found != _connections.end()) {
                // Each of these may close the connection, and so must be the last to use it.
                switch (Connection& connection = found->second; connection.phase) {
                    case EPhase::Reading: Read(socket, connection); break;
                    case EPhase::Writing: Write(socket, connection); break;
                    case EPhase::Closing: Drain(socket); break;
                    case EPhase::Checking:
                    case EPhase::Answering: break;
                }
            }
        }
        CatchUp();
        if (!_serving) break;
    }
    _serving = false;
}

void ConnectionLoop::Accept() {
    for (int turn = 0; turn < ACCEPTS_AT_ONCE && _accepting; ++turn) {
        const int socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE) {
                // Until a connection ends, or the listener would wake this loop again at once.
                _accepting = false;
                StopWatching(_listener);
            } else if (errno == EBADF || errno == EINVAL || errno == ENOTSOCK) {
                _serving = false;
            }
            return;
        }
        Peer peer = PeerOf(socket);
        std::size_t& fromThere = _connectionsPerNetwork[peer.network];
        if (fromThere >= _mostPerAddress) {
            // At once, so that renewing them keeps no one else waiting.
            close(socket);
            continue;
        }
        ++fromThere;
        _connections.emplace(
            socket,
            Connection{.address = std::move(peer.address), .network = std::move(peer.network), .since = Clock::now()});
        Watch(socket, EPOLLIN | EPOLLRDHUP);
        if (_connections.size() >= _maxConnections) {
            _accepting = false;
            StopWatching(_listener);
        }
    }
}

void ConnectionLoop::Read(int socket, Connection& connection) {
    char bytes[READ_BYTES];
    RequestReader& reader = connection.reader;
    const auto isReading = [&reader] {
        return (reader.State() == RequestReader::EState::Head || reader.State() == RequestReader::EState::Body) &&
               !reader.IsBehind();
    };
    // A fast upload takes its turn with the others.
    for (int turn = 0; turn < READS_AT_ONCE && isReading(); ++turn) {
        const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            return Close(socket);
        }
        if (count < 0) break;
        const auto [room, refusal] = RoomFor(connection);
        reader.Allow(room, refusal);
        reader.Take(std::string_view(bytes, static_cast<std::size_t>(count)));
        Count(connection, reader.HeldBytes());
    }
    GoOn(socket, connection);
}

void ConnectionLoop::GoOn(int socket, Connection& connection) {
    RequestReader& reader = connection.reader;
    switch (reader.State()) {
        case RequestReader::EState::Head: return;
        case RequestReader::EState::Refused:
            return StartReply(socket, connection, ReplyBytes({.status = reader.Refusal(), .mediaType = ""}));
        case RequestReader::EState::Waiting: {
            if (reader.MostKept() <= RequestReader::MAX_KEPT_BYTES) return Admit(socket, connection);
            // The body waits in the socket meanwhile.
            connection.phase = EPhase::Checking;
            StopWatching(socket);
            HttpRequest head = reader.Request();
            head.clientAddress = connection.address;
            {
                const std::scoped_lock lock(_mutex);
                _lane.jobs.push_back({.socket = socket, .request = std::move(head), .isHead = true});
            }
            _lane.workToDo.notify_one();
            return;
        }
        case RequestReader::EState::Body: {
            // Until it has caught up, nothing more is read from the socket.
            const bool behind = reader.IsBehind();
            if (behind) _behind.push_back(socket);
            if (behind && !connection.behind) StopWatching(socket);
            if (!behind && connection.behind) Watch(socket, EPOLLIN | EPOLLRDHUP);
            connection.behind = behind;
            return;
        }
        case RequestReader::EState::Complete: break;
    }

    connection.phase = EPhase::Answering;
    StopWatching(socket);
    HttpRequest request = reader.TakeRequest();
    request.clientAddress = connection.address;
    Lane& lane = _isSlow && _isSlow(request) ? _slowLane : _lane;
    {
        const std::scoped_lock lock(_mutex);
        lane.jobs.push_back({.socket = socket, .request = std::move(request)});
    }
    lane.workToDo.notify_one();
}

void ConnectionLoop::Admit(int socket, Connection& connection) {
    RequestReader& reader = connection.reader;
    const auto [room, refusal] = RoomFor(connection);
    reader.Allow(room, refusal);
    reader.Admit();
    Count(connection, reader.HeldBytes());
    if (reader.State() == RequestReader::EState::Body && reader.ExpectsContinue()) {
        // Sent at once: nothing else has been sent, so the socket has room for it.
        send(socket, CONTINUE, std::char_traits<char>::length(CONTINUE), MSG_NOSIGNAL);
    }
    GoOn(socket, connection);
}

void ConnectionLoop::CatchUp() {
    std::vector<int> behind;
    behind.swap(_behind);
    std::size_t next = 0;
    // However many are behind, the other connections are served between turns that take a little while in all. A
    // turn may take longer than that by itself, where a decoder fills its whole window at once.
    for (const Clock::time_point began = Clock::now(); next < behind.size() && Clock::now() - began < TURNS_TAKE;
         ++next) {
        const auto found = _connections.find(behind[next]);
        if (found == _connections.end() || found->second.phase != EPhase::Reading) continue;
        Connection& connection = found->second;
        const auto [room, refusal] = RoomFor(connection);
        connection.reader.Allow(room, refusal);
        connection.reader.Continue();
        Count(connection, connection.reader.HeldBytes());
        GoOn(behind[next], connection);
    }
    // Those that had no turn come first the next time.
    _behind.insert(_behind.begin(), behind.begin() + static_cast<std::ptrdiff_t>(next), behind.end());
}

void ConnectionLoop::TakeVerdicts() {
    std::vector<Verdict> verdicts;
    {
        const std::scoped_lock lock(_mutex);
        verdicts.swap(_verdicts);
    }
    for (Verdict& verdict : verdicts) {
        const auto found = _connections.find(verdict.socket);
        if (found == _connections.end() || found->second.phase != EPhase::Checking) continue;
        Connection& connection = found->second;
        connection.phase = EPhase::Reading;
        if (verdict.refusal) {
            StartReply(verdict.socket, connection, std::move(*verdict.refusal));
            continue;
        }
        connection.checked = true;
        Watch(verdict.socket, EPOLLIN | EPOLLRDHUP);
        Admit(verdict.socket, connection);
    }
}

void ConnectionLoop::Write(int socket, Connection& connection) {
    while (connection.sent < connection.reply.size() || NextPiece(socket, connection)) {
        const ssize_t count = send(socket, connection.reply.data() + connection.sent,
                                   connection.reply.size() - connection.sent, MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return NoteTaken(socket, connection);
        }
        if (count < 0) return Close(socket);
        connection.sent += static_cast<std::size_t>(count);
        connection.sentInAll += static_cast<std::size_t>(count);
    }
    if (!_connections.contains(socket)) return;
    NoteTaken(socket, connection);
    connection.reply = {};
    connection.pieces = nullptr;
    Hold(connection, 0);
    shutdown(socket, SHUT_WR);
    connection.phase = EPhase::Closing;
    connection.since = Clock::now();
    Watch(socket, EPOLLIN | EPOLLRDHUP);
}

void ConnectionLoop::Drain(int socket) {
    char bytes[READ_BYTES];
    while (true) {
        const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (count <= 0) return Close(socket);
    }
}

void ConnectionLoop::StartReply(int socket, Connection& connection, std::string bytes,
                                std::shared_ptr<ReplyPieces> pieces) {
    connection.phase = EPhase::Writing;
    connection.reply = std::move(bytes);
    connection.pieces = std::move(pieces);
    connection.since = Clock::now();
    connection.replied = connection.since;
    Watch(socket, EPOLLOUT);
    Write(socket, connection);
}

bool ConnectionLoop::NextPiece(int socket, Connection& connection) {
    if (!connection.pieces || connection.nextPiece == connection.pieces->Count()) return false;
    try {
        connection.reply = connection.pieces->Piece(connection.nextPiece++);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-server: a reply was cut short: {}\n", error.what());
        Close(socket);
        return false;
    }
    connection.sent = 0;
    // A piece is as small as a call's body, and so always has room.
    Hold(connection, connection.reply.size());
    return true;
}

void ConnectionLoop::NoteTaken(int socket, Connection& connection) {
    int unsent = 0;
    if (ioctl(socket, SIOCOUTQ, &unsent) != 0) return;
    connection.unsent = std::min(connection.sentInAll, static_cast<std::size_t>(unsent));
    connection.taken = connection.sentInAll - connection.unsent;
}

bool ConnectionLoop::Hold(Connection& connection, std::size_t bytes) {
    const bool small = bytes <= RequestReader::MAX_KEPT_BYTES;
    if (!small && _heldBytes - connection.held + bytes > MOST_HELD_BYTES) return false;
    Count(connection, bytes);
    return true;
}

void ConnectionLoop::Count(Connection& connection, std::size_t bytes) {
    _heldBytes = _heldBytes - connection.held + bytes;
    connection.held = bytes;
}

std::pair<std::size_t, int> ConnectionLoop::RoomFor(const Connection& connection) const {
    // A client that has shown no right to more is refused as too large, not told to come back.
    if (!connection.checked) return {CALL_SHARE, 413};
    const std::size_t others = _heldBytes - connection.held;
    return {std::max(CALL_SHARE, MOST_HELD_BYTES - std::min(others, MOST_HELD_BYTES)), 503};
}

void ConnectionLoop::Close(int socket, bool reset) {
    if (const auto found = _connections.find(socket); found != _connections.end()) {
        Hold(found->second, 0);
        if (const auto count = _connectionsPerNetwork.find(found->second.network);
            count != _connectionsPerNetwork.end() && --count->second == 0) {
            _connectionsPerNetwork.erase(count);
        }
        _connections.erase(found);
    }
    if (reset) {
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    close(socket);
    if (!_accepting && !_stopping) {
        _accepting = true;
        Watch(_listener, EPOLLIN);
    }
}

void ConnectionLoop::TakeAnswers() {
    std::uint64_t count = 0;
    read(_wakeUp, &count, sizeof count);
    std::vector<Answer> answers;
    {
        const std::scoped_lock lock(_mutex);
        answers.swap(_answers);
    }
    for (Answer& answer : answers) {
        const auto found = _connections.find(answer.socket);
        if (found == _connections.end()) continue;
        Connection& connection = found->second;
        // The body has gone with its request.
        Hold(connection, 0);
        if (!Hold(connection, answer.bytes.size())) {
            answer.bytes = ReplyBytes({.status = 503, .mediaType = ""});
            answer.pieces = nullptr;
        }
        StartReply(answer.socket, connection, std::move(answer.bytes), std::move(answer.pieces));
    }
}

int ConnectionLoop::DropLateOnes() {
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> next;
    std::vector<int> late;
    for (auto& [socket, connection] : _connections) {
        // The server's own time is not the client's.
        if (connection.phase == EPhase::Answering || connection.phase == EPhase::Checking) continue;
        Clock::time_point deadline = DeadlineOf(connection);
        if (deadline <= now && connection.phase != EPhase::Reading) {
            // The client may have taken more since it was last asked.
            NoteTaken(socket, connection);
            deadline = DeadlineOf(connection);
        }
        if (deadline <= now) {
            late.push_back(socket);
        } else {
            next = std::min(next.value_or(deadline), deadline);
        }
    }
    for (const int socket : late) {
        Connection& connection = _connections.at(socket);
        if (connection.phase != EPhase::Reading) {
            Close(socket, connection.phase == EPhase::Writing || connection.unsent > 0);
            continue;
        }
        // Only as far as the socket takes it at once.
        const std::string refusal = ReplyBytes({.status = 408, .mediaType = ""});
        send(socket, refusal.data(), refusal.size(), MSG_NOSIGNAL);
        shutdown(socket, SHUT_WR);
        connection.phase = EPhase::Closing;
        connection.since = now;
        next = std::min(next.value_or(now + LINGER), now + LINGER);
    }
    if (!next) return -1;
    // Rounded up, so that the wait does not end just before the deadline.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
    return static_cast<int>(std::min<std::int64_t>(wait, LONGEST_WAIT_MILLISECONDS));
}

ConnectionLoop::Clock::time_point ConnectionLoop::DeadlineOf(const Connection& connection) const {
    const bool reading = connection.phase == EPhase::Reading;
    const std::size_t bytes = reading ? connection.reader.BodyBytesReceived() : connection.taken;
    const auto allowance = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        static_cast<double>(bytes) / static_cast<double>(_deadlines.slowestBytesPerSecond)));
    const Clock::time_point deadline = (reading ? connection.since : connection.replied) + _deadlines.head + allowance;
    if (connection.phase != EPhase::Closing) return deadline;
    return connection.unsent == 0 ? connection.since + LINGER : std::max(connection.since + LINGER, deadline);
}

void ConnectionLoop::Watch(int socket, unsigned events) {
    epoll_event event{.events = events, .data = {.fd = socket}};
    if (epoll_ctl(_poller, EPOLL_CTL_MOD, socket, &event) != 0) epoll_ctl(_poller, EPOLL_CTL_ADD, socket, &event);
}

void ConnectionLoop::StopWatching(int socket) {
    epoll_ctl(_poller, EPOLL_CTL_DEL, socket, nullptr);
}

void ConnectionLoop::Work(Lane& lane) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            lane.workToDo.wait(lock, [&] { return _stopping || !lane.jobs.empty(); });
            if (_stopping) return;
            job = std::move(lane.jobs.front());
            lane.jobs.pop_front();
        }
        if (job.isHead) {
            Verdict verdict{.socket = job.socket};
            try {
                if (const auto refusal = _check(job.request)) verdict.refusal = ReplyBytes(*refusal);
            } catch (const std::exception&) {
                verdict.refusal = ReplyBytes({.status = 500});
            }
            HandToLoop(_verdicts, std::move(verdict));
            continue;
        }
        Answer answer{.socket = job.socket};
        try {
            const Reply reply = _handler(job.request);
            answer.bytes = ReplyBytes(reply);
            answer.pieces = reply.pieces;
        } catch (const std::exception&) {
            answer.bytes = ReplyBytes({.status = 500});
        }
        HandToLoop(_answers, std::move(answer));
    }
}

template <class Item>
void ConnectionLoop::HandToLoop(std::vector<Item>& list, Item item) {
    {
        const std::scoped_lock lock(_mutex);
        list.push_back(std::move(item));
    }
    WakeUp();
}

void ConnectionLoop::WakeUp() {
    const std::uint64_t one = 1;
    write(_wakeUp, &one, sizeof one);
}

}  // namespace velmora::server
