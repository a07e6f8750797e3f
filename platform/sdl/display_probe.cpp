/*
 * Finds the display a window would open on, reaches its server over a socket, and words the reason
 * where no window can open. named_display turns the hint and the environment into a NamedDisplay;
 * ReachedDisplay connects to it and keeps the descriptor, which let_go closes. why_not_opened
 * connects anew and, for X, sends a client's opening request to hear the server's own refusal.
 * Both go the same way underneath: an X name becomes a list of endpoints, tried in turn with
 * non-blocking connects. One deadline, set at the start of the call, is shared by the lookup, the
 * connects and the talk, so a slow step leaves less time for the next.
 */
#include "platform/sdl/display_probe.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace plat::sdl {

namespace {

constexpr std::size_t kShownChars = 80;

// Bytes outside printable ASCII become \xNN, so that neither the environment nor a server's words
// can put control characters into a message. The cut counts bytes before escaping: 80 bytes of
// 0x01 come out as 320 characters.
std::string escaped(std::string_view text, bool in_quotes) {
    std::string out;
    for (const char ch : text.substr(0, kShownChars)) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b > 0x7e || (in_quotes && (ch == '"' || ch == '\\'))) {
            // A backslash, an x, two digits and the closing zero fill the five bytes.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        } else {
            out += ch;
        }
    }
    return text.size() > kShownChars ? out + "..." : out;
}

// Unset and empty read alike here; a caller that must tell them apart asks getenv itself.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

using Clock = std::chrono::steady_clock;

// Milliseconds left to the deadline, at least 0.
int ms_left(Clock::time_point deadline) {
    // A deadline already past gives 0, with which poll looks once and returns; a negative number
    // would make it wait without end. The upper clamp keeps the cast within int.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

// Owns one descriptor and closes it at the end of its life; -1 means none. Declaring the moves
// rules out copies, so two owners cannot close the same number.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept {
        // The descriptor held before goes to the source and is closed when that is destroyed.
        std::swap(fd_, o.fd_);
        return *this;
    }
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Gives up ownership: from here on the caller has to close the number.
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// ---------------------------------------------------------------- X display names

// A DISPLAY read as the X library reads it: [PROTOCOL/][HOST]:NUMBER[.SCREEN].
struct XName {
    // Unset where the name has no slash. "/:0" gives an empty protocol instead, which endpoints()
    // treats as an unknown one.
    std::optional<std::string> protocol;
    std::string host;
    int number = 0;
    int screen = 0;
};

// Five digits at most keep atoi within int. "65535" passes; "65536" is refused, though `out` has
// been written by then, so it counts only when the result is true.
bool whole_number(std::string_view t, int& out) {
    if (t.empty() || t.size() > 5 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    out = std::atoi(std::string(t).c_str());
    return out <= 65535;
}

// "tcp/box:10.2" gives protocol tcp, host box, number 10 and screen 2; ":0" gives an empty host
// and screen 0. Without a colon or a valid number there is no name at all.
std::optional<XName> read_x_name(std::string_view s) {
    XName x;
    if (const std::size_t slash = s.rfind('/'); slash != std::string_view::npos) {
        x.protocol = std::string(s.substr(0, slash));
        s.remove_prefix(slash + 1);
    }
    // The last colon is the one before the number, as an IPv6 host has colons of its own: "::1:0"
    // splits into "::1" and "0".
    const std::size_t colon = s.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = s.substr(0, colon);
    const std::string_view rest = s.substr(colon + 1);
    const std::size_t dot = rest.find('.');
    if (!whole_number(rest.substr(0, dot), x.number)) return std::nullopt;
    // A dot must be followed by a number, so ":0." is refused while ":0" keeps screen 0.
    if (dot != std::string_view::npos && !whole_number(rest.substr(dot + 1), x.screen)) return std::nullopt;
    // An IPv6 address may stand in brackets.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    x.host = std::string(host);
    return x;
}

// Where the X library looks for the server, in its order: a local display's
// abstract socket, its socket file and, without a protocol, TCP on this
// machine; another host's TCP port.
struct Endpoint {
    enum class Kind { abstract_socket, socket_file, tcp } kind;
    std::string where;  // the socket's path, or the host
    int family = AF_UNSPEC;
    uint16_t port = 0;
};

// Returns one entry for a remote host, two or three for a local display, and none where the
// protocol cannot be used as given. reach_x relies on these counts to word its reasons.
std::vector<Endpoint> endpoints(const XName& x) {
    // Display 10 listens on TCP port 6010.
    const auto port = static_cast<uint16_t>(6000 + x.number);
    const bool unix_asked = x.protocol == "unix";
    // With the protocol "unix" the host is passed over: "unix/box:0" goes to this machine's
    // sockets.
    if (!unix_asked && !x.host.empty() && x.host != "unix") {
        if (!x.protocol) return {{Endpoint::Kind::tcp, x.host, AF_UNSPEC, port}};
        if (*x.protocol == "tcp") return {{Endpoint::Kind::tcp, x.host, AF_UNSPEC, port}};
        if (*x.protocol == "inet") return {{Endpoint::Kind::tcp, x.host, AF_INET, port}};
        if (*x.protocol == "inet6") return {{Endpoint::Kind::tcp, x.host, AF_INET6, port}};
        return {};
    }
    // What is left here has no remote host, so tcp, inet and inet6 have nowhere to go and end up
    // with the unknown protocols.
    if (x.protocol && !unix_asked) return {};
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(x.number);
    std::vector<Endpoint> e = {{Endpoint::Kind::abstract_socket, path}, {Endpoint::Kind::socket_file, path}};
    // Only a bare ":0" falls back to TCP; "unix:0" and "unix/:0" stay with the two sockets.
    if (!x.protocol && x.host.empty()) e.push_back({Endpoint::Kind::tcp, "localhost", AF_UNSPEC, port});
    return e;
}

// ---------------------------------------------------------------- reaching a socket

// How a try to reach a socket ended.
struct Reached {
    Fd fd;                          // connected
    int error = 0;                  // else why not (errno)
    bool timed_out = false;         // no answer before the deadline
    bool unknown_host = false;      // the host's name is not known
    bool lookup_timed_out = false;  // the host's name not found before the deadline
    std::string lookup_error;       // the host's name could not be looked up
    sockaddr_storage peer{};        // where it is connected
};

// A non-blocking connect, waited for to the deadline. A local socket whose
// server is too busy to take it yet is tried again meanwhile.
Reached connect_to(const sockaddr* addr, socklen_t len, Clock::time_point deadline) {
    Reached r;
    for (;;) {
        // Each round takes a new socket; the one before was closed as its round ended.
        Fd fd(::socket(addr->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!fd) {
            r.error = errno;
            return r;
        }
        if (::connect(fd.get(), addr, len) == 0) {
            r.fd = std::move(fd);
            break;
        }
        // A full queue on a local socket leaves no connect under way that poll could wait for, so
        // the whole try is repeated after a short sleep.
        if (errno == EAGAIN && addr->sa_family == AF_UNIX) {
            if (ms_left(deadline) == 0) {
                r.timed_out = true;
                return r;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        if (errno != EINPROGRESS) {
            r.error = errno;
            return r;
        }
        // The socket turns writable once the connect has ended, well or badly; SO_ERROR then tells
        // which.
        pollfd p{fd.get(), POLLOUT, 0};
        int n = 0;
        // The time left is worked out again after every signal, so interruptions do not stretch
        // the wait.
        while ((n = ::poll(&p, 1, ms_left(deadline))) < 0 && errno == EINTR) {
        }
        if (n == 0) {
            r.timed_out = true;
            return r;
        }
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        if (error != 0) {
            r.error = error;
            return r;
        }
        r.fd = std::move(fd);
        break;
    }
    // Kept for cookie_for, which picks the authority entry by the address that was really reached.
    std::memcpy(&r.peer, addr, std::min<std::size_t>(len, sizeof r.peer));
    return r;
}

Reached connect_unix(const std::string& path, bool abstract, Clock::time_point deadline) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::size_t at = abstract ? 1 : 0;
    // A socket file's path needs room for its closing zero and an abstract name for its leading
    // one. With Linux's 108 bytes, that allows 107 and 106 characters.
    if (path.size() + at >= sizeof a.sun_path) return {.error = ENAMETOOLONG};
    std::memcpy(a.sun_path + at, path.data(), path.size());
    // Every byte within the length belongs to an abstract name, so trailing zeros would name
    // another socket. "/tmp/.X11-unix/X0" has 17 characters, which makes 2 + 1 + 17 = 20 on Linux.
    const auto len = static_cast<socklen_t>(abstract ? offsetof(sockaddr_un, sun_path) + 1 + path.size() : sizeof a);
    return connect_to(reinterpret_cast<const sockaddr*>(&a), len, deadline);
}

// A host's addresses, looked up within the deadline. A lookup that does not
// end in time is let go unfinished: its request stays where it was, as the
// resolver's thread may still write to it.
struct Lookup {
    gaicb request{};
    addrinfo hints{};
    // The request points into these strings and at the hints, so they have to live as long as it
    // does and stay in place.
    std::string host, service;
    ~Lookup() {
        if (request.ar_result) ::freeaddrinfo(request.ar_result);
    }
};

// The lookup let go unfinished, kept from the leak check.
Lookup* let_go = nullptr;

// Looks the host up in the resolver's own thread, so that the deadline holds for a slow name
// server too, then tries the addresses found.
Reached connect_tcp(const Endpoint& e, Clock::time_point deadline) {
    auto lookup = std::make_unique<Lookup>();
    lookup->host = e.where;
    lookup->service = std::to_string(e.port);
    lookup->hints.ai_family = e.family;
    lookup->hints.ai_socktype = SOCK_STREAM;
    // The service is a port number and needs no look in the services list; address families this
    // machine has no address for are left out.
    lookup->hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
    lookup->request.ar_name = lookup->host.c_str();
    lookup->request.ar_service = lookup->service.c_str();
    lookup->request.ar_request = &lookup->hints;
    gaicb* list[] = {&lookup->request};
    Reached r;
    if (const int started = ::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr); started != 0) {
        r.lookup_error = gai_strerror(started);
        return r;
    }
    for (;;) {
        const int left = ms_left(deadline);
        // 1500 ms become 1 s and 500000000 ns.
        const timespec wait{left / 1000, (left % 1000) * 1000000L};
        const int waited = ::gai_suspend(list, 1, &wait);
        if (waited == EAI_INTR) continue;
        // EAI_AGAIN is gai_suspend's word for time run out; an interrupted wait goes round again
        // with what time is left.
        if (waited == EAI_AGAIN || (waited != 0 && ::gai_error(&lookup->request) == EAI_INPROGRESS)) {
            // Only EAI_CANCELED promises that the resolver is done with the request. After any
            // other answer it is released to let_go and not freed, or the thread could write into
            // freed memory.
            if (::gai_cancel(&lookup->request) != EAI_CANCELED) let_go = lookup.release();
            r.lookup_timed_out = true;
            return r;
        }
        break;
    }
    if (const int error = ::gai_error(&lookup->request); error != 0) {
        // A name that does not exist sets both this and lookup_error, so a reader has to check
        // this one first.
        r.unknown_host = error == EAI_NONAME;
        r.lookup_error = gai_strerror(error);
        return r;
    }
    // The addresses in turn, as the X library tries them: the first that
    // answers, else why the last did not.
    for (const addrinfo* a = lookup->request.ar_result; a; a = a->ai_next) {
        Reached tried = connect_to(a->ai_addr, a->ai_addrlen, deadline);
        if (tried.fd) return tried;
        // Once one address has timed out the result says so, even if a later address is refused at
        // once.
        const bool timed_out = r.timed_out || tried.timed_out;
        r = std::move(tried);
        r.timed_out = timed_out;
    }
    return r;
}

Reached reach(const Endpoint& e, Clock::time_point deadline) {
    switch (e.kind) {
        case Endpoint::Kind::abstract_socket: return connect_unix(e.where, true, deadline);
        case Endpoint::Kind::socket_file: return connect_unix(e.where, false, deadline);
        case Endpoint::Kind::tcp: return connect_tcp(e, deadline);
    }
    return {};
}

// The display's server reached as the X library reaches it, or why not.
struct XReach {
    Reached reached;
    std::string why_not;
};

// Tries the endpoints in order and returns the first connection, with why_not left empty;
// otherwise why_not tells how the last try made ended.
XReach reach_x(const XName& x, Clock::time_point deadline) {
    const std::vector<Endpoint> tries = endpoints(x);
    if (tries.empty()) {
        const bool tcp = x.protocol == "tcp" || x.protocol == "inet" || x.protocol == "inet6";
        return {{}, "the protocol " + quoted(x.protocol.value_or("")) +
                        (tcp ? " needs a host" : " is not one the X library knows")};
    }
    XReach out;
    for (const Endpoint& e : tries) {
        out.reached = reach(e, deadline);
        if (out.reached.fd) return out;
        // The abstract socket's refusal for another reason than its absence
        // ends the X library's look too.
        if (e.kind == Endpoint::Kind::abstract_socket && out.reached.error != ENOENT &&
            out.reached.error != ECONNREFUSED && !out.reached.timed_out)
            break;
        // A timeout has used up the shared deadline, so the endpoints after it would get no time
        // to answer.
        if (out.reached.timed_out || out.reached.lookup_timed_out) break;
    }
    const Reached& r = out.reached;
    const bool remote = tries.size() == 1;
    // Only the TCP try sets the lookup fields, and its entry is always the last in the list, so
    // back() is the host that was looked up. For "unix:0" it is a socket's path, but then the
    // branches using `host` are not taken.
    const std::string host = "its host " + quoted(tries.back().where);
    if (r.unknown_host) {
        out.why_not = host + " is not known";
    } else if (r.lookup_timed_out) {
        out.why_not = host + " is not found within " + std::to_string(kAnswerSeconds) + " s";
    } else if (!r.lookup_error.empty()) {
        out.why_not = host + " cannot be looked up (" + r.lookup_error + ")";
    } else if (r.timed_out) {
        out.why_not = std::string(remote ? "its host gives" : "it gives") + " no answer within " +
                      std::to_string(kAnswerSeconds) + " s";
    } else if (r.error == ECONNREFUSED || r.error == ENOENT) {
        // why_not_opened compares against exactly these words, so a change here has to be made
        // there too.
        out.why_not = "no server answers";
    } else {
        out.why_not = std::string(remote ? "its host cannot be reached (" : "its socket cannot be reached (") +
                      std::strerror(r.error) + ")";
    }
    return out;
}

// ---------------------------------------------------------------- asking the X server

// The cookie the X library would send: the first entry of the authority
// file for the connection's family and address and the display's number,
// preferring XDM-AUTHORIZATION-1 to MIT-MAGIC-COOKIE-1, as it does.
struct Cookie {
    std::string name, data;
    bool found = false;
};

Cookie cookie_for(const sockaddr_storage& peer, int number) {
    // The authority file's own family numbers, which are not the system's AF_ values.
    constexpr uint16_t kLocal = 256, kWild = 65535, kInternet = 0, kInternet6 = 6;
    uint16_t family = kLocal;
    std::string address;
    if (peer.ss_family == AF_INET6) {
        const auto& a6 = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        // An IPv4 address carried in IPv6 has its four bytes at the end, from offset 12 of 16, and
        // is looked up as plain IPv4.
        if (IN6_IS_ADDR_V4MAPPED(&a6)) {
            address.assign(reinterpret_cast<const char*>(&a6) + 12, 4);
            // Addresses in 127.x.x.x are this machine, so the family stays kLocal, as it does for
            // Unix sockets and ::1.
            if (address[0] != 127) family = kInternet;
        } else if (!IN6_IS_ADDR_LOOPBACK(&a6)) {
            family = kInternet6;
            address.assign(reinterpret_cast<const char*>(&a6), 16);
        }
    } else if (peer.ss_family == AF_INET) {
        const auto& a4 = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        address.assign(reinterpret_cast<const char*>(&a4), 4);
        if (address[0] != 127) family = kInternet;
    }
    // Local entries are filed under the machine's host name, which replaces any loopback address
    // taken above.
    if (family == kLocal) {
        char host[256] = {};
        // One byte less than the buffer leaves its last zero in place as the terminator.
        if (::gethostname(host, sizeof host - 1) != 0) return {};
        address = host;
    }
    const char* file = std::getenv("XAUTHORITY");
    std::string path = file ? file : "";
    // HOME matters only where XAUTHORITY is not set at all.
    if (!file) {
        const char* home = std::getenv("HOME");
        if (!home) return {};
        path = std::string(home) + "/.Xauthority";
    }
    std::ifstream in(path, std::ios::binary);
    const std::string display = std::to_string(number);
    // A field is a length of two bytes, high byte first, then that many bytes: 00 12 announces 18,
    // the length of "MIT-MAGIC-COOKIE-1".
    auto field = [&in](std::string& out) {
        unsigned char size[2];
        if (!in.read(reinterpret_cast<char*>(size), 2)) return false;
        out.resize(static_cast<std::size_t>(size[0] << 8 | size[1]));
        return static_cast<bool>(in.read(out.data(), static_cast<std::streamsize>(out.size())));
    };
    Cookie best;
    // The count bounds the reading even where the path leads to something without an end.
    for (int entries = 0; in && entries < 4096; ++entries) {
        unsigned char f[2];
        std::string addr, num, name, data;
        // An entry cut short ends the scan, and the best cookie found before it is still returned.
        if (!in.read(reinterpret_cast<char*>(f), 2) || !field(addr) || !field(num) || !field(name) || !field(data))
            break;
        const uint16_t entry_family = static_cast<uint16_t>(f[0] << 8 | f[1]);
        const bool here = entry_family == kWild || (entry_family == family && addr == address);
        // An entry with an empty number serves every display of its host.
        if (!here || !(num.empty() || num == display)) continue;
        if (name == "XDM-AUTHORIZATION-1") return {name, data, true};
        // The first of this kind is kept while the scan goes on, since a later entry of the
        // preferred kind still wins.
        if (name == "MIT-MAGIC-COOKIE-1" && !best.found) best = {name, data, true};
    }
    return best;
}

// Writes the machine's own byte order, which the first byte of the setup request announces to the
// server.
void put16(std::string& out, uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); }

// Fills up to a multiple of four: 18 bytes get 2 more. The outer % 4 keeps 16 at 16, where 4 - 0
// would add a needless four.
std::string padded(const std::string& s) { return s + std::string((4 - s.size() % 4) % 4, '\0'); }

// Reads exactly `size` bytes by the deadline; false if the server closed
// the connection or did not send them in time (`timed_out`).
bool read_all(int fd, char* to, std::size_t size, Clock::time_point deadline, bool& timed_out) {
    for (std::size_t done = 0; done < size;) {
        pollfd p{fd, POLLIN, 0};
        // The deadline is for all the bytes together, so a server sending one at a time gains
        // nothing by it.
        const int n = ::poll(&p, 1, ms_left(deadline));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {
            timed_out = true;
            return false;
        }
        const ssize_t got = ::recv(fd, to + done, size - done, 0);
        // The socket does not block, so a wake-up without data shows as EAGAIN and goes back to
        // poll.
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// The server's answer to a client that opens a connection as the X library
// does: why it refuses it, or the screens it has.
std::string ask_x_server(Reached& r, const XName& x, Clock::time_point deadline) {
    const Cookie cookie = cookie_for(r.peer, x.number);
    // The other kind is worked out from the clock; what the server would
    // say of it cannot be asked this way.
    if (cookie.name == "XDM-AUTHORIZATION-1") return "";
    std::string setup;
    // Tells the server how to read the 16-bit numbers in the request and how to write those in its
    // reply.
    setup += std::endian::native == std::endian::little ? 'l' : 'B';
    setup += '\0';
    put16(setup, 11);
    put16(setup, 0);
    // The lengths are those before padding. An 18-byte name and 16 bytes of data make 12 + 20 + 16
    // = 48 bytes; without a cookie both are 0 and the 12-byte header goes alone.
    put16(setup, static_cast<uint16_t>(cookie.name.size()));
    put16(setup, static_cast<uint16_t>(cookie.data.size()));
    setup += std::string(2, '\0');
    setup += padded(cookie.name) + padded(cookie.data);
    for (std::size_t done = 0; done < setup.size();) {
        // MSG_NOSIGNAL turns a connection closed by the server into an error here; without it
        // SIGPIPE would by default end the process.
        const ssize_t n = ::send(r.fd.get(), setup.data() + done, setup.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd p{r.fd.get(), POLLOUT, 0};
            if (::poll(&p, 1, ms_left(deadline)) <= 0) return "its server takes no client within " + std::to_string(kAnswerSeconds) + " s";
            continue;
        }
        if (n <= 0) return "its server closed the connection as the window opened";
        done += static_cast<std::size_t>(n);
    }
    bool timed_out = false;
    char head[8];
    if (!read_all(r.fd.get(), head, sizeof head, deadline, timed_out))
        return timed_out ? "its server does not answer a client within " + std::to_string(kAnswerSeconds) + " s"
                         : "its server closed the connection as the window opened";
    uint16_t words = 0;
    // Bytes 6 and 7 count what follows in units of four bytes, in the byte order asked for, so a
    // plain copy reads them. The most that can follow is 65535 * 4 = 262140 bytes.
    std::memcpy(&words, head + 6, 2);
    std::string rest(static_cast<std::size_t>(words) * 4, '\0');
    if (!read_all(r.fd.get(), rest.data(), rest.size(), deadline, timed_out))
        return "its server closed the connection as the window opened";
    const auto status = static_cast<unsigned char>(head[0]);
    if (status == 0 || status == 2) {
        // Failed: the reason's length in the header; asked to authenticate
        // further: the rest is the reason.
        std::string reason = status == 0 ? rest.substr(0, static_cast<unsigned char>(head[1])) : rest;
        // The reason can end in padding zeros or a line break, which shown_short would otherwise
        // print as \x00 and \x0a.
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\0' || reason.back() == ' '))
            reason.pop_back();
        return "its server refuses the client" + (reason.empty() ? std::string() : ": " + shown_short(reason));
    }
    // Taken: the number of screens stands in the 29th byte of the reply.
    if (rest.size() > 20) {
        // The 8 header bytes were read apart, so the 29th byte is index 20 here. Screens count
        // from 0: with one screen, ":0.1" is told it does not exist.
        const int screens = static_cast<unsigned char>(rest[20]);
        if (x.screen >= screens)
            return "its server has no screen " + std::to_string(x.screen) + " (it has " + std::to_string(screens) + ")";
    }
    // Empty means that the server raised no objection, not that a window must open.
    return "";
}

// ---------------------------------------------------------------- Wayland

// The compositor's socket, or why there is none to look for.
std::string wayland_socket(const std::string& name, std::string& why_not) {
    // An absolute path is the socket itself and needs no runtime directory.
    if (!name.empty() && name.front() == '/') return name;
    const std::string dir = env("XDG_RUNTIME_DIR");
    if (dir.empty()) {
        why_not = "XDG_RUNTIME_DIR is not set, where its socket would be";
        return "";
    }
    return dir + "/" + name;
}

// Tells whether this SDL was built with the driver, whatever the case of its name; it does not
// start it.
bool a_video_driver(const char* name) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (const char* d = SDL_GetVideoDriver(i); d && SDL_strcasecmp(d, name) == 0) return true;
    return false;
}

}  // namespace

std::string shown_short(std::string_view text) { return escaped(text, false); }

// The quote and the backslash are escaped as well, so the closing quote stays unmistakable: a"b is
// shown as "a\x22b".
std::string quoted(std::string_view text) { return "\"" + escaped(text, true) + "\""; }

std::string NamedDisplay::open_failure() const {
    switch (kind) {
        case Kind::x11: return "cannot open a window on display " + quoted(name);
        case Kind::wayland: return "cannot open a window on Wayland display " + quoted(name);
        case Kind::none: break;
    }
    return "cannot open a window";
}

NamedDisplay named_display() {
    NamedDisplay d;
    // The hint also takes its value from the environment variable SDL_VIDEODRIVER, which the
    // messages below name.
    std::string driver = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    // Of a list, the first is tried first.
    driver = driver.substr(0, driver.find(','));
    for (const char* none : {"dummy", "offscreen", "evdev"})
        if (SDL_strcasecmp(driver.c_str(), none) == 0) {
            d.shows_nothing = true;
            d.why_none = "SDL_VIDEODRIVER asks for " + quoted(driver) + ", which shows no window";
            return d;
        }
    const bool any = driver.empty();
    const std::string x = env("DISPLAY"), wayland = env("WAYLAND_DISPLAY");
    // With no driver asked for, DISPLAY comes before WAYLAND_DISPLAY; a driver asked for by name
    // rules the other kind out.
    if ((any || SDL_strcasecmp(driver.c_str(), "x11") == 0) && !x.empty()) {
        d.kind = NamedDisplay::Kind::x11;
        d.name = x;
    } else if ((any && !wayland.empty() && a_video_driver("wayland")) || SDL_strcasecmp(driver.c_str(), "wayland") == 0) {
        d.kind = NamedDisplay::Kind::wayland;
        // "wayland-0" is the name Wayland's own library falls back to.
        d.name = wayland.empty() ? "wayland-0" : wayland;
    } else if (!any && SDL_strcasecmp(driver.c_str(), "x11") != 0) {
        d.why_none = "SDL_VIDEODRIVER asks for " + quoted(driver) + ", which finds no screen";
    } else {
        // Reached with x11 asked for, or with no driver asked for and no usable Wayland display,
        // so DISPLAY is what is lacking.
        d.why_none = std::getenv("DISPLAY") ? "DISPLAY is empty" : "DISPLAY is not set";
    }
    return d;
}

// The second choice after an X display that failed: Wayland, if its variable is set and SDL has
// the driver. A driver asked for by hint rules it out, since then there is nothing else to try.
NamedDisplay display_after(const NamedDisplay& first) {
    NamedDisplay next;
    const std::string wayland = env("WAYLAND_DISPLAY");
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (first.kind == NamedDisplay::Kind::x11 && (!driver || !*driver) && !wayland.empty() && a_video_driver("wayland")) {
        next.kind = NamedDisplay::Kind::wayland;
        next.name = wayland;
    }
    return next;
}

ReachedDisplay::ReachedDisplay(const NamedDisplay& d) {
    const auto deadline = Clock::now() + std::chrono::seconds(kAnswerSeconds);
    Reached r;
    if (d.kind == NamedDisplay::Kind::x11) {
        // A name read otherwise than the X library reads it is left to it.
        const std::optional<XName> x = read_x_name(d.name);
        // Leaves both the descriptor and the reason unset, so this outcome differs from a server
        // that did not answer.
        if (!x) return;
        XReach reached = reach_x(*x, deadline);
        why_not_ = reached.why_not;
        r = std::move(reached.reached);
    } else if (d.kind == NamedDisplay::Kind::wayland) {
        const std::string path = wayland_socket(d.name, why_not_);
        if (path.empty()) return;
        r = connect_unix(path, false, deadline);
        if (!r.fd)
            why_not_ = r.timed_out ? "its compositor gives no answer within " + std::to_string(kAnswerSeconds) + " s"
                                   : "no compositor answers";
    }
    // Without the release, `r` would close the connection on leaving the constructor. Where
    // nothing was reached this stores -1.
    fd_ = r.fd.release();
}

void ReachedDisplay::let_go() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a second call harmless: the number may by then belong to another file, which must not
    // be closed.
    fd_ = -1;
}

// Asked after a window failed to open, so it makes a new connection with a deadline of its own and
// words what it finds. Its result is empty only for a display of neither kind.
std::string why_not_opened(const NamedDisplay& d) {
    const auto deadline = Clock::now() + std::chrono::seconds(kAnswerSeconds);
    if (d.kind == NamedDisplay::Kind::x11) {
        const std::optional<XName> x = read_x_name(d.name);
        if (!x) return "it is not a display's name (HOST:NUMBER, or HOST:NUMBER.SCREEN)";
        XReach r = reach_x(*x, deadline);
        // A server that is absent now is told as having gone away, since the window was already
        // being opened; other reasons pass through as they are.
        if (!r.reached.fd) return r.why_not == "no server answers" ? "its server went away as the window opened" : r.why_not;
        const std::string said = ask_x_server(r.reached, *x, deadline);
        return said.empty() ? "its server takes the client, but no window opened on it" : said;
    }
    if (d.kind == NamedDisplay::Kind::wayland) {
        std::string why;
        const std::string path = wayland_socket(d.name, why);
        if (path.empty()) return why;
        // The connection is only a test: the temporary result closes it at the end of this
        // statement.
        return connect_unix(path, false, deadline).fd ? "its compositor answers, but no window opened on it"
                                                       : "its compositor went away as the window opened";
    }
    return "";
}

}  // namespace plat::sdl
