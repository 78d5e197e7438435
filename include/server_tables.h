// Program tables received from the parse-tree server: one record per source
// file, per program unit and per source line. On the wire each record is a
// fixed image (big-endian 32-bit integers and pointers, a big-endian double);
// in memory the pointers are real ones.
#ifndef HPF_SERVER_TABLES_H
#define HPF_SERVER_TABLES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    FILE_IMAGE_SIZE = 152,
    FUNC_IMAGE_SIZE = 268,
    LINE_IMAGE_SIZE = 112,
    FILE_NAME_SIZE = 64,
    FUNC_NAME_SIZE = 128,
    JMPBUF_SIZE = 48,
    ATTACHED_FCALLS = 16,       // entries of a line's attached-call table
    ATTACHED_FCALL_SIZE = 24    // bytes per entry
};

// The fields of each record, written once: the interpreter-module tools'
// forms of the records (interp_tables.h) share them. A file record's
// lineInfo and functab point to the line and routine records of its scope.
#define FUNCTABLE_FIELDS                                                       \
    int lineNum;   /* header line */                                           \
    int fExecStmt; /* first executable line */                                 \
    int isVisited;                                                             \
    char funcName[FUNC_NAME_SIZE];                                             \
    char fileName[FUNC_NAME_SIZE];

// A line record: these, its attached-call table, then SOURCEINFO_TAIL.
#define SOURCEINFO_HEAD                                                        \
    int lineNum;                                                               \
    int stmtID;                                                                \
    int parent;                                                                \
    int isExecutable;                                                          \
    int isInLoop;                                                              \
    int onbreak;                                                               \
    int isReturnPoint;                                                         \
    char jmpbuffer[JMPBUF_SIZE];                                               \
    int next;                                                                  \
    int prev;
#define SOURCEINFO_TAIL                                                        \
    int numOfAttachedFcalls;                                                   \
    double elapsed_time;                                                       \
    int nexecution;                                                            \
    int funcIndex;

#define INTERMEDIATE_FILES_FIELDS                                              \
    char fileName[FILE_NAME_SIZE];                                             \
    char depFileName[FILE_NAME_SIZE];                                          \
    int isIncludeMain;                                                         \
    int mainFuncIndex;                                                         \
    int fileSize; /* line records */                                           \
    sourceinfo *lineInfo;                                                      \
    functable *functab;                                                        \
    int nfuncs;

typedef struct functable {
    FUNCTABLE_FIELDS
} functable;
typedef functable FTAB;

// isExecutable of a line hooked only by the newer call set's final hook
// before a unit's END (the batch call set has none there).
enum { kFinalHookOnly = 2 };

// isVisited of the routine record of an EXTRINSIC(HPF_LOCAL) unit: its lines
// have records (none executable), so a breakpoint there is told why.
enum { kHpfLocalUnit = 2 };

typedef struct sourceinfo {
    SOURCEINFO_HEAD
    void *attachedFcalls;
    SOURCEINFO_TAIL
} sourceinfo;
typedef sourceinfo SINFO;

typedef struct intermediateFiles {
    INTERMEDIATE_FILES_FIELDS
} intermediateFiles;
typedef intermediateFiles FILES;

// Record images. Pointer fields are written as 0 and ignored when read; the
// decoders leave them to the caller.
void encode_file_record(const intermediateFiles *f, unsigned char out[FILE_IMAGE_SIZE]);
void decode_file_record(const unsigned char in[FILE_IMAGE_SIZE], intermediateFiles *f);
void encode_func_record(const functable *u, unsigned char out[FUNC_IMAGE_SIZE]);
void decode_func_record(const unsigned char in[FUNC_IMAGE_SIZE], functable *u);
void encode_line_record(const sourceinfo *s, unsigned char out[LINE_IMAGE_SIZE]);
void decode_line_record(const unsigned char in[LINE_IMAGE_SIZE], sourceinfo *s);

// Requests to the parse-tree server.
enum { PT_SOURCE_FILE_REQUEST = 1, PT_PROJECT_TABLES_REQUEST = 2 };

// Limits of a ProjectTables reply that the client accepts.
enum { PT_MAX_FILES = 4096, PT_MAX_LINES = 1 << 20, PT_MAX_UNITS = 1 << 16 };

// Sends ProjectTablesRequest for projectName on ViriServerSock and receives
// the reply into files and nfiles. A reply that ends early or breaks the
// limits ends the process with a message.
void recvParseTree(void);

// Receives one ProjectTables reply from sock into *out_files / *out_count.
// Returns 0, or -1 with the reason in why (nothing is kept). The main file
// must hold at least one unit and name it by a valid index.
int recv_project_tables(int sock, intermediateFiles **out_files, int *out_count, char *why,
                        size_t whysize);

// Collective: afterwards every process holds processor 0's tables.
void read_parse_tree_(void);
void hpf_read_parse_tree_(void);

// Writes base_<processor> describing the first count file records.
// Returns 0, or -1 when the file cannot be written (reason printed).
int write_summary(const char *base, int count);

#ifdef __cplusplus
}
#endif

#endif
