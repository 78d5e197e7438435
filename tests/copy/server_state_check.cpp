// The server's shared state as every process starts with it, and the two
// local-mode wrappers through which HPF code runs processor 0's broadcasts
// of the program tables and of the received text. Run under mpirun.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "brannock.h"
#include "server_state.h"
#include "server_tables.h"
#include "server_vars.h"

namespace {

// Checks the zeroed start state, then has processor 0 fill the program tables and the received
// text and checks that each process holds the same values after the two broadcast calls. A failed
// check is counted and printed but does not end the run, so main still reaches both calls on that
// process. The start state has to be looked at first, because everything after it changes those
// globals. That check also runs before me is set, so its failures print as processor 0 on every
// process.
int me = 0, failures = 0;

void expect(bool ok, const std::string &what) {
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "processor %d: FAILED %s\n", me, what.c_str());
    }
}

// Compares raw bytes, so arrays and structures need no member list here, and padding has to be
// zero as well.
bool all_zero(const void *p, size_t n) {
    const auto *b = static_cast<const unsigned char *>(p);
    for (size_t k = 0; k < n; ++k)
        if (b[k] != 0) return false;
    return true;
}

void check_start_state() {
    expect(fpout == nullptr && ViriServerSock == 0 && files == nullptr && nfiles == 0 &&
               filesSent == nullptr && indexOfMain == 0 && curFile == 0 && mainFileName == nullptr &&
               mainFuncName == nullptr,
           "program tables and parse-tree server start empty");
    // Only the first character is tested: a text counts as empty when it starts with its
    // terminator, whatever follows.
    for (const char *t : {projectName, hpf_portnum, viri_host, viri_portnum, ViriServerHost, ViriServerPort})
        expect(t[0] == '\0', "texts start empty");
    expect(SOCK_RECV == 0 && stackLength == 0 && numberOfActionPoints == 0 && numberOfBreakPoints == 0 &&
               max_push_id == 0 && all_zero(&cstack, sizeof cstack),
           "call stack and counters start zero");
    expect(msock == 0 && nfds == 0 && nclients == 0 && last_sockfd == 0 && all_zero(&afds, sizeof afds) &&
               all_zero(&rfds, sizeof rfds),
           "sockets and descriptor sets start empty");
    expect(all_zero(receivedHPFList, sizeof receivedHPFList) && nextModule == 0 &&
               all_zero(moduleNames, sizeof moduleNames) && fptr == nullptr && funcCallStatus == 0,
           "received text and generated modules start empty");
    // The sizes other parts and the front end rely on.
    expect(sizeof receivedHPFList == 10240 && sizeof moduleNames / sizeof moduleNames[0] == 128 &&
               sizeof cstack.sInfo / sizeof cstack.sInfo[0] == 128 && sizeof hpf_portnum >= 65 &&
               sizeof viri_host >= 65 && sizeof ViriServerPort >= 65,
           "table sizes");
    // A descriptor set travels as 32 words: descriptor d is bit d mod 32 of
    // word d / 32.
    fd_set s;
    // Descriptor 37 is 1 * 32 + 5, so it must show up as bit 5 of word 1. 1023 is 31 * 32 + 31,
    // the top bit of the last word. Word 0 stays zero because neither falls into it.
    FD_ZERO(&s);
    FD_SET(37, &s);
    FD_SET(1023, &s);
    uint32_t words[FDSET_WORDS];
    // Checked at compile time, so the memcpy below can neither overrun words nor leave part of it
    // unset.
    static_assert(sizeof words == sizeof s, "descriptor set of 32 words");
    std::memcpy(words, &s, sizeof words);
    expect(words[1] == (1u << 5) && words[31] == (1u << 31) && words[0] == 0, "descriptor set layout");
}

// Processor 0's tables: two files, the second with the main program.
void make_tables() {
    nfiles = 2;
    // calloc leaves members that are not set below at zero. Nothing here frees the tables; they
    // last until the process ends.
    files = static_cast<intermediateFiles *>(std::calloc(2, sizeof *files));
    for (int i = 0; i < 2; ++i) {
        intermediateFiles &f = files[i];
        std::snprintf(f.fileName, sizeof f.fileName, "part%d.f90", i);
        std::snprintf(f.depFileName, sizeof f.depFileName, "part%d.dep", i);
        f.isIncludeMain = i;
        // The two files differ in size on purpose of the check: file 0 has 1 unit and 10 lines,
        // file 1 has 2 units and 11 lines, so counts taken from the wrong file show up.
        f.nfuncs = i + 1;
        f.fileSize = 10 + i;
        f.functab = static_cast<functable *>(std::calloc((size_t)f.nfuncs, sizeof(functable)));
        f.lineInfo = static_cast<sourceinfo *>(std::calloc((size_t)f.fileSize, sizeof(sourceinfo)));
        for (int u = 0; u < f.nfuncs; ++u) {
            f.functab[u].lineNum = 3 * u + 1;
            f.functab[u].fExecStmt = 3 * u + 2;
            std::snprintf(f.functab[u].funcName, sizeof f.functab[u].funcName, "unit%d_%d", i, u);
        }
        for (int k = 0; k < f.fileSize; ++k) {
            f.lineInfo[k].lineNum = k;
            f.lineInfo[k].isExecutable = k % 2;
            f.lineInfo[k].next = k + 1 < f.fileSize ? k + 1 : -1;
            f.lineInfo[k].funcIndex = k % f.nfuncs;
        }
    }
}

// Recomputes each value with the formulas of make_tables, so the two must be changed together. It
// runs on processor 0 too, where it shows that sending left the source tables intact.
void check_tables() {
    expect(nfiles == 2 && files != nullptr, "fread_parse_tree: file count");
    // expect does not stop the function, so this return keeps the loop from indexing a null or
    // shorter table.
    if (nfiles != 2 || files == nullptr) return;
    for (int i = 0; i < 2; ++i) {
        const intermediateFiles &f = files[i];
        std::string w = "fread_parse_tree: file " + std::to_string(i);
        expect(std::string(f.fileName) == "part" + std::to_string(i) + ".f90" &&
                   std::string(f.depFileName) == "part" + std::to_string(i) + ".dep" && f.isIncludeMain == i,
               w + " record");
        expect(f.nfuncs == i + 1 && f.fileSize == 10 + i && f.functab && f.lineInfo, w + " counts");
        // The loops below use these counts as bounds and follow both pointers, so a file that
        // fails here is skipped.
        if (!(f.nfuncs == i + 1 && f.fileSize == 10 + i && f.functab && f.lineInfo)) continue;
        for (int u = 0; u < f.nfuncs; ++u)
            expect(f.functab[u].lineNum == 3 * u + 1 && f.functab[u].fExecStmt == 3 * u + 2 &&
                       std::string(f.functab[u].funcName) ==
                           "unit" + std::to_string(i) + "_" + std::to_string(u),
                   w + " units");
        for (int k = 0; k < f.fileSize; ++k)
            expect(f.lineInfo[k].lineNum == k && f.lineInfo[k].isExecutable == k % 2 &&
                       f.lineInfo[k].next == (k + 1 < f.fileSize ? k + 1 : -1) &&
                       f.lineInfo[k].funcIndex == k % f.nfuncs,
                   w + " lines");
    }
}

}  // namespace

int main() {
    check_start_state();
    me = pghpf_myprocnum_();

    // The other processors enter the call with the empty tables of the start state.
    if (me == 0) make_tables();
    fread_parse_tree_();
    check_tables();

    // Processor 0's received text, then an empty one: every process holds it.
    const char *texts[] = {"call java_ser_(\"w\", a, b, c, d)", ""};
    for (const char *t : texts) {
        // The other processors start each round with x's, otherwise the empty text would pass
        // there even if nothing arrived. The last byte is left alone, so in the first round the
        // 10239 x's still end in the zero of the start state.
        std::memset(receivedHPFList, me == 0 ? 0 : 'x', sizeof receivedHPFList - 1);
        if (me == 0) std::strcpy(receivedHPFList, t);
        distribute_string_();
        expect(std::string(receivedHPFList) == t, std::string("distribute_string: '") + t + "'");
    }

    std::printf("processor %d: %s\n", me, failures ? "FAILED" : "ok");
    // Each process reports only its own failures through its exit status.
    return failures ? 1 : 0;
}
