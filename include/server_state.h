// Global state shared by the parts of the steering server, one set per
// process. Every member starts zero; start-up fills most of them.
// The variable table (stack, max_push_id) is declared in server_vars.h.
#ifndef HPF_SERVER_STATE_H
#define HPF_SERVER_STATE_H

#include <stdint.h>
#include <stdio.h>
#include <sys/select.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    SERVER_NAME_SIZE = 256,      // project name and command-line texts
    CSTACK_FRAMES = 128,         // frames of the debugger call stack
    RECEIVED_LIST_SIZE = 10240,  // text received from the front end, NUL included
    MODULE_NAMES = 128,          // generated modules
    FDSET_WORDS = 32             // a descriptor set as 32-bit words
};

struct intermediateFiles;  // file record of the program tables

// One frame of the debugger call stack.
typedef struct StackInfo {
    char *funcName;
    char *fileName;
    int lineNum;
    int32_t reserved1;  // kept for the stop test and the command handler
    int32_t reserved2;
    int32_t reserved3;
    int pushMark;       // max_push_id when the frame was entered
} StackInfo;

typedef struct CONTROLSTACKINFO {
    StackInfo sInfo[CSTACK_FRAMES];
    int top;
} CONTROLSTACKINFO;

extern FILE *fpout;
extern char projectName[SERVER_NAME_SIZE];
extern char hpf_portnum[SERVER_NAME_SIZE];
extern char viri_host[SERVER_NAME_SIZE];
extern char viri_portnum[SERVER_NAME_SIZE];
extern char ViriServerHost[SERVER_NAME_SIZE];
extern char ViriServerPort[SERVER_NAME_SIZE];
extern int ViriServerSock;

extern struct intermediateFiles *files;
extern int nfiles;
extern int *filesSent;
extern int indexOfMain;
extern int curFile;
extern struct intermediateFiles *mainFileName;
extern char *mainFuncName;

extern int SOCK_RECV;
extern CONTROLSTACKINFO cstack;
extern int stackLength;
extern int numberOfActionPoints;
extern int numberOfBreakPoints;

extern int msock;
extern fd_set afds;  // active descriptors
extern fd_set rfds;  // ready descriptors of the last poll
extern int nfds;
extern int nclients;
extern int last_sockfd;

extern char receivedHPFList[RECEIVED_LIST_SIZE];

extern int nextModule;
extern char *moduleNames[MODULE_NAMES];
extern void (*fptr)(void);
extern int funcCallStatus;

// Processor-0 broadcasts, collective: afterwards every process holds
// processor 0's values.
void distribute_array(int *values, int n);
void distribute_bytes(char *bytes, int n);
void c_distribute_string_(void);
void hpf_c_distribute_string_(void);

// Reports a socket error (system error text for message on standard error,
// "Error no :%d" on fpout) and ends the process with a failure status.
#ifdef __cplusplus
[[noreturn]]
#endif
void err(const char *message);

#ifdef __cplusplus
}
#endif

#endif
