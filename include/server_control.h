// Control path of the steering server: start-up, the stop hook, the passive
// socket and the error exit, and the outside routines they call.
#ifndef HPF_SERVER_CONTROL_H
#define HPF_SERVER_CONTROL_H

#include <stddef.h>
#include <stdint.h>
#include <signal.h>
#include <sys/select.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ENV_PAIR_SLOTS = 16,   // NAME=VALUE pairs kept for the environment
    ENV_PAIR_SIZE = 128,   // bytes per slot, NUL included
    STOP_NO = 2,           // DoWeStopHere: do not stop
    SERVER_RESUME = 2,     // server: resume the program
    LISTEN_BACKLOG = 4096, // connections the kernel queues for processor 0
    MAX_CLIENTS = 64,      // front-end clients at one time
    CLIENT_IDLE_S = 60,    // a client idle this long may give its place to a new one
    ACCEPT_BATCH = 256,    // connections accepted in one poll
    STOP_WAIT_MS = 1000,   // longest wait of a stopped processor 0 in select
    CLIENT_REFUSED = -1000, // first integer a refused connection receives
    CONNECT_TIMEOUT_S = 10, // longest wait of connectsock for a connection
    PTSERVER_TIMEOUT_DEFAULT_S = 20
};

// Setting: seconds start-up waits for the parse-tree server's reply before
// it gives up (default PTSERVER_TIMEOUT_DEFAULT_S).
#define PTSERVER_TIMEOUT_ENV "HPF_PTSERVER_TIMEOUT"

// Setting that names the address listening sockets bind to (default: the
// loopback address; "0.0.0.0" or "any" opens every address).
#define HPF_LISTEN_ADDR_ENV "HPF_LISTEN_ADDR"

// Entry points for instrumented Fortran code (every argument by address;
// the hidden character lengths follow).
void init_hpf_server_(char *port, const char *host, const char *hostPort, const char *project,
                      const int *argCount, const char *envPairs, size_t portLen, size_t hostLen,
                      size_t hostPortLen, size_t projectLen, size_t envPairLen);
// The start-up itself; the entry points of both start-up forms call it.
void start_hpf_server(char *port, const char *host, const char *hostPort, const char *project,
                      const int *argCount, const char *envPairs, size_t portLen, size_t hostLen,
                      size_t hostPortLen, size_t projectLen, size_t envPairLen);
void getEnvsAndSet(const int *argCount, const char *envPairs, size_t envPairLen);
// Nonzero once start_hpf_server has run.
extern int hpf_server_started;
// Starts the server from the program's command line as the batch call set
// does (hpfbatch), where nothing started it before: the first hook or
// registration of a program whose main program calls no start-up (one not
// instrumented, or written in C). Weak: absent where hpfbatch is not linked.
void hpf_start_from_command_line(void) __attribute__((weak));
// Starts the server from the command line unless it has started.
static inline void hpf_server_ensure_started(void) {
  if (!hpf_server_started && hpf_start_from_command_line) hpf_start_from_command_line();
}
void hpf_server_(const int *line, const char *routine, const char *file);
// The run's count: every hook that counts adds one after its test, so
// that the processes of replicated execution pass the same count at the
// same hook (the hooks of a unit or nest that pghpf wrote twice, and those
// that test their line's word only, add nothing). A hook that counts asks
// the stop test once the count reaches hpf_ask_at (but on lines that may
// hold a breakpoint): the stop test sets it to the count it stops at
// (INT64_MAX: none), and to 0 when the next hook is to ask (a step; the
// run time's timer, when it is time to look for news).
#define hpf_run_count hpf_run_count_q1
#define hpf_ask_at hpf_ask_at_q1
extern int64_t hpf_run_count;
extern volatile int64_t hpf_ask_at;
// Set while a hook that tests its line's word of the breakpoint bits only
// asks the stop test (pghpf writes most hooks out so).
extern int hpf_hook_uncounted;
// Lines that may hold a breakpoint, a bit a line (line modulo the bits): a
// hook on such a line asks the stop test even while hooks are skipped.
#define HPF_BREAK_LINE_WORDS 1024
extern uint64_t hpf_break_line_bits[HPF_BREAK_LINE_WORDS];
static inline int hpf_maybe_break_line(int line) {
  unsigned l = (unsigned)line;
  return (int)((hpf_break_line_bits[(l >> 6) % HPF_BREAK_LINE_WORDS] >> (l & 63)) & 1);
}
static inline void hpf_mark_break_line(int line) {
  unsigned l = (unsigned)line;
  hpf_break_line_bits[(l >> 6) % HPF_BREAK_LINE_WORDS] |= (uint64_t)1 << (l & 63);
}
// Processor 0: waits up to timeout_ms for front-end activity; accepts
// waiting connections of the program's own user (at most MAX_CLIENTS
// clients, others refused with a message), drops clients that have gone
// away, and leaves the clients with input waiting in ready.
void accept_and_poll(fd_set *ready, int timeout_ms);
// Processor 0's clients while another thread looks at them: every change of
// afds (a client taken or dropped) holds this lock.
void clients_lock(void);
void clients_unlock(void);
// Another thread of processor 0, while the program runs: waits up to
// timeout_ms for a connection or for input from a client not in skip.
void wait_client_input(int timeout_ms, const fd_set *skip);
// The same thread: accepts the connections waiting (the next
// accept_and_poll takes them as clients) and tells whether a request that
// wanted(command) takes waits at the head of a client's input; clients
// whose head is another request are added to other. Reads no request.
int client_request_waiting(int (*wanted)(int cmd), fd_set *other);
void distribute_sock_event(int32_t *set);

// Bound socket for a service name or decimal port (1..65535) and protocol
// ("tcp" or "udp"), listening for stream sockets. Does not return on failure.
extern uint16_t portbase;
int passivesock(const char *service, const char *protocol, int queueLength);

// Prints the message on standard error and ends the program with status 1.
#ifdef __cplusplus
[[noreturn]]
#endif
void pawley(const char *format, ...);

// Outside routines: the stop test, the command handler and the connection
// and signal helpers of start-up.
int DoWeStopHere(int line, const char *routine, const char *file, int sockfd);
int server(int line, const char *routine, const char *file, int fd);
int connectsock(const char *host, const char *service, const char *protocol);
int set_signal_handler(void (*handler)(int));
// Sets interrupt_requested: processor 0 stops at its next look for news,
// and tells every other process to stop at its own. SIGUSR1 calls it once
// start-up has run.
void interrupt_prog(int sig);
extern volatile sig_atomic_t interrupt_requested;

#ifdef __cplusplus
}
#endif

#endif
