// Wake-up channels. Processor 0 makes a private folder (mode 0700) holding a
// listening UNIX-domain socket and tells the others its path; each connects,
// and processor 0 keeps a connection only from a process of the job (its
// process id, the program's user). The folder also holds the file of the
// memory the processes share (mapped by each); it is gone once all are in.
//
// Over a channel each side writes, after posting a message to the other, how
// many messages it has posted to it so far (8 bytes, native order). A
// receiver that has read no count covering the message it waits for blocks
// in poll() on the channel; one that has waits in short sleeps for MPI to
// finish the transfer. A count that cannot be written (the channel full) is
// written again while the send is not complete, and once after: a receiver
// that drained its channel before that reads it; one that did not drain
// tests for the message later, after it was posted, and finds it.
#include "wake.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "server_peers.h"

namespace hpfrt {
namespace {

struct Channel {
    int fd = -1;
    uint64_t sent = 0;        // messages posted to the partner
    uint64_t received = 0;    // messages received from it
    uint64_t told = 0;        // highest count the partner wrote
    uint64_t drained_at = 0;  // received when the channel was last read
    bool owed = false;        // the count of sent is not written yet
    unsigned char carry[8];   // part of a count read so far
    size_t carried = 0;
};

// Indexed by partner; empty without channels.
std::vector<Channel> g_channels;

// Longest block in poll(): a count lost in a way not foreseen costs this.
constexpr int kSafetyMs = 1000;
// A channel is read after this many receives even when no wait needs it, so
// it never fills with counts nobody reads.
constexpr uint64_t kDrainEvery = 32;


void nap(long long ns) {
    timespec ts = {0, static_cast<long>(ns)};
    nanosleep(&ts, nullptr);
}

Channel *channel(int partner) {
    if (partner < 0 || static_cast<size_t>(partner) >= g_channels.size()) return nullptr;
    Channel *c = &g_channels[static_cast<size_t>(partner)];
    return c->fd >= 0 ? c : nullptr;
}

void drop(Channel *c) {
    close(c->fd);
    c->fd = -1;
}

// Writes the count of messages posted; false when the channel is full.
bool tell(Channel *c) {
    uint64_t v = c->sent;
    ssize_t w = send(c->fd, &v, sizeof v, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (w == static_cast<ssize_t>(sizeof v)) return true;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    drop(c);  // closed by the partner, or a part written: the partner drops it too
    return true;
}

// Reads every count waiting on the channel. False (and the channel closed)
// when the partner closed its end.
bool drain(Channel *c) {
    c->drained_at = c->received;
    unsigned char buf[8 * 64];
    for (;;) {
        std::memcpy(buf, c->carry, c->carried);
        ssize_t n = recv(c->fd, buf + c->carried, sizeof buf - c->carried, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (n <= 0) {
            drop(c);
            return false;
        }
        size_t total = c->carried + static_cast<size_t>(n), whole = total / 8 * 8;
        for (size_t i = 0; i < whole; i += 8) {
            uint64_t v;
            std::memcpy(&v, buf + i, sizeof v);
            if (v > c->told) c->told = v;
        }
        c->carried = total - whole;
        std::memcpy(c->carry, buf + whole, c->carried);
    }
}

// The file of the shared memory beside the socket at path ("wake" and
// "core" have one length).
void shared_path(const char *path, char *out, size_t size) {
    std::snprintf(out, size, "%.*score", static_cast<int>(std::strlen(path) - 4), path);
}

// Maps bytes of the shared file (made and sized by processor 0); nullptr
// when it cannot.
void *map_shared(const char *path, size_t bytes, bool make) {
    char file[sizeof(sockaddr_un::sun_path)];
    shared_path(path, file, sizeof file);
    int fd = make ? open(file, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600)
                  : open(file, O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return nullptr;
    struct stat st;
    void *m = MAP_FAILED;
    if ((!make || ftruncate(fd, static_cast<off_t>(bytes)) == 0) && fstat(fd, &st) == 0 &&
        st.st_size >= static_cast<off_t>(bytes))
        m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return m == MAP_FAILED ? nullptr : m;
}

// The private folder, its socket and shared file, made by processor 0.
struct Rendezvous {
    char dir[sizeof(sockaddr_un::sun_path)] = "";
    char path[sizeof(sockaddr_un::sun_path)] = "";
    int fd = -1;

    bool make() {
        const char *tmp = std::getenv("TMPDIR");
        if (tmp == nullptr || *tmp == '\0') tmp = "/tmp";
        int k = std::snprintf(dir, sizeof dir, "%s/hpfrt-XXXXXX", tmp);
        if (k < 0 || static_cast<size_t>(k) + 6 >= sizeof dir || mkdtemp(dir) == nullptr) {
            dir[0] = '\0';
            return false;
        }
        std::snprintf(path, sizeof path, "%s/wake", dir);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, path, std::strlen(path) + 1);
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        return fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
               listen(fd, SOMAXCONN) == 0;
    }

    ~Rendezvous() {
        if (fd >= 0) close(fd);
        if (dir[0] != '\0') {
            char file[sizeof path];
            shared_path(path, file, sizeof file);
            unlink(file);
            unlink(path);
            rmdir(dir);
        }
    }
};

// The process at the other end of a UNIX-domain socket when it runs as the
// program's user, else -1 (a connection of another user is reported).
long peer_pid(int fd) {
    ucred cr{};
    socklen_t len = sizeof cr;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cr, &len) != 0) return -1;
    char why[128];
    if (!peer_refused(fd, static_cast<long>(cr.uid), why, sizeof why)) return cr.pid;
    std::fprintf(stderr, "hpfrt: wake-up channel: client refused: %s\n", why);
    return -1;
}

int connect_to(const char *path, long pid) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, path, std::strlen(path) + 1);
    // A full backlog answers EAGAIN rather than blocking: no channels then.
    if (connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || peer_pid(fd) != pid) {
        close(fd);
        return -1;
    }
    return fd;
}

// Takes the connections of processes 1 .. size-1, all queued by now, each
// told apart by its process id. True when every one is in.
bool accept_all(int lfd, const std::vector<long> &pids, std::vector<int> &fds) {
    size_t missing = pids.size() - 1;
    for (;;) {
        int c = accept4(lfd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (c < 0 && errno == EINTR) continue;
        if (c < 0) break;
        long pid = peer_pid(c);
        size_t r = 1;
        while (r < pids.size() && pids[r] != pid) ++r;
        if (r == pids.size() || fds[r] >= 0) {
            close(c);
            continue;
        }
        fds[r] = c;
        --missing;
    }
    return missing == 0;
}

}  // namespace

long long now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void *wake_setup(MPI_Comm comm, int rank, int size, size_t shared_bytes) {
    if (size < 2) return nullptr;
    std::vector<long> pids(static_cast<size_t>(size));
    long me = static_cast<long>(getpid());
    if (MPI_Allgather(&me, 1, MPI_LONG, pids.data(), 1, MPI_LONG, comm) != MPI_SUCCESS) return nullptr;
    Rendezvous rv;
    char path[sizeof rv.path] = "";
    void *shared = nullptr;
    if (rank == 0 && rv.make() && (shared = map_shared(rv.path, shared_bytes, true)) != nullptr)
        std::memcpy(path, rv.path, sizeof path);
    MPI_Bcast(path, sizeof path, MPI_CHAR, 0, comm);
    path[sizeof path - 1] = '\0';
    int fd = -1;
    int ok = rank == 0 ? path[0] != '\0'
                       : path[0] != '\0' && (fd = connect_to(path, pids[0])) >= 0 &&
                             (shared = map_shared(path, shared_bytes, false)) != nullptr;
    int all = 0;
    MPI_Allreduce(&ok, &all, 1, MPI_INT, MPI_MIN, comm);
    std::vector<int> fds(static_cast<size_t>(size), -1);
    int in = rank == 0 && all && accept_all(rv.fd, pids, fds);
    MPI_Bcast(&in, 1, MPI_INT, 0, comm);
    if (!in) {
        for (int f : fds)
            if (f >= 0) close(f);
        if (fd >= 0) close(fd);
        if (shared != nullptr) munmap(shared, shared_bytes);
        return nullptr;
    }
    g_channels.assign(static_cast<size_t>(size), Channel());
    if (rank == 0) {
        for (size_t p = 1; p < fds.size(); ++p) g_channels[p].fd = fds[p];
    } else {
        g_channels[0].fd = fd;
    }
    return shared;
}

int wake_send(MPI_Request *req, int partner) {
    Channel *c = channel(partner);
    if (c == nullptr) return MPI_Wait(req, MPI_STATUS_IGNORE);
    ++c->sent;
    c->owed = !tell(c);
    // A large message waits for the partner, which must hear of it.
    while (c->owed && c->fd >= 0) {
        int done = 0;
        int rc = MPI_Test(req, &done, MPI_STATUS_IGNORE);
        if (rc != MPI_SUCCESS || done) break;
        c->owed = !tell(c);
    }
    int rc = MPI_Wait(req, MPI_STATUS_IGNORE);
    if (c->owed && c->fd >= 0) c->owed = !tell(c);
    return rc;
}

// A short spin keeps the latency of messages on their way low. Without a
// channel a long wait then sleeps in steps growing to 40 ms (the longest
// step bounds how late a long-awaited message is seen); with one it blocks
// until the partner writes, and sleeps only while a message it was told of
// is being transferred.
constexpr long long kLongestStepNs = 40000000;
long long g_longest_step_ns = kLongestStepNs;

long long wake_set_longest_step(long long ns) {
    long long was = g_longest_step_ns;
    g_longest_step_ns = ns <= 0 || ns > kLongestStepNs ? kLongestStepNs : ns;
    return was;
}

int wake_wait(MPI_Request *req, MPI_Status *st, int partner) {
    constexpr long long kSpinNs = 200000, kMinSleepNs = 20000, kToldSleepNs = 1000000;
    const long long longest = g_longest_step_ns;
    Channel *c = channel(partner);
    long long start = now_ns(), step = kMinSleepNs;
    int rc;
    for (;;) {
        int done = 0;
        rc = MPI_Test(req, &done, st);
        if (rc != MPI_SUCCESS || done) break;
        if (now_ns() - start < kSpinNs) continue;
        if (c != nullptr && !drain(c)) c = nullptr;
        if (c != nullptr && c->told <= c->received) {
            pollfd p = {c->fd, POLLIN, 0};
            poll(&p, 1, kSafetyMs);
            step = kMinSleepNs;
            continue;
        }
        nap(step);
        step = step * 2 > (c ? kToldSleepNs : longest) ? (c ? kToldSleepNs : longest) : step * 2;
    }
    if (c != nullptr && rc == MPI_SUCCESS) {
        ++c->received;
        if (c->received - c->drained_at >= kDrainEvery) drain(c);
    }
    return rc;
}

}  // namespace hpfrt
