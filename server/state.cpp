// The one definition of each global of server_state.h.
#include "server_state.h"

#include <mutex>

#include "server_control.h"

// Holds the storage for the state the server's functions share: texts and socket set by start-up,
// program tables, call stack and client descriptor sets. The assertion ties fd_set to FDSET_WORDS
// 32-bit words, since the stop hook broadcasts rfds as an array of that many integers.
static_assert(sizeof(fd_set) * 8 == FDSET_WORDS * 32, "a descriptor set holds 1024 descriptors");

extern "C" {

FILE *fpout = nullptr;
int hpf_server_started = 0;
char projectName[SERVER_NAME_SIZE];
char hpf_portnum[SERVER_NAME_SIZE];
char viri_host[SERVER_NAME_SIZE];
char viri_portnum[SERVER_NAME_SIZE];
char ViriServerHost[SERVER_NAME_SIZE];
char ViriServerPort[SERVER_NAME_SIZE];
int ViriServerSock = 0;

struct intermediateFiles *files = nullptr;
int nfiles = 0;
int *filesSent = nullptr;
int indexOfMain = 0;
int curFile = 0;
struct intermediateFiles *mainFileName = nullptr;
char *mainFuncName = nullptr;

int SOCK_RECV = 0;
CONTROLSTACKINFO cstack;
int stackLength = 0;
int numberOfActionPoints = 0;
int numberOfBreakPoints = 0;

int msock = 0;
fd_set afds;
fd_set rfds;
int nfds = 0;
int nclients = 0;
int last_sockfd = 0;

char receivedHPFList[RECEIVED_LIST_SIZE];

int nextModule = 0;
char *moduleNames[MODULE_NAMES];
void (*fptr)(void) = nullptr;
int funcCallStatus = 0;

// Not recursive: a thread that already holds it must not call clients_lock again.
static std::mutex clients_mu;
void clients_lock(void) { clients_mu.lock(); }
void clients_unlock(void) { clients_mu.unlock(); }

}  // extern "C"
