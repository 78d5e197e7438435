// Program tables: record images, the parse-tree server client, the copy of
// processor 0's tables to the other processes, and the summary file.
#include "server_tables.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hpfrt.h"
#include "server_io.h"
#include "server_state.h"
#include "server_wire.h"

namespace {

// Brings the program tables into memory, shares them between processes and writes them out as
// text. recvParseTree asks the parse-tree server for the project, recv_project_tables builds and
// checks a private array, and only a complete one becomes the global files and nfiles.
// hpf_read_parse_tree_ then sends these globals from processor 0, while on the other processes it
// receives them and allocates its own arrays. write_summary reads the same globals, so they must
// be filled before it runs.
bool has_terminator(const char *text, size_t size) { return memchr(text, '\0', size) != nullptr; }

// A request for 0 elements allocates one, so a null result can only mean failure, and a file
// without units or lines still gets a block to free.
void *zalloc(size_t n, size_t size) {
  void *p = calloc(n ? n : 1, size);
  if (!p) {
    fprintf(stderr, "out of memory for the program tables\n");
    hpfrt_exit_failure(1);
  }
  return p;
}

// Returns -1 so that a caller can pass the result straight on; a message longer than whysize is
// cut.
int fail(char *why, size_t whysize, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(why, whysize, fmt, ap);
  va_end(ap);
  return -1;
}

// Every line of f gets its own attached-call table, all of them in one
// block (the first line's), which stays untouched until used.
void attach_call_tables(intermediateFiles &f) {
  // Without lines there is no lineInfo[0] to own the block; free_tables makes the same test.
  if (f.fileSize < 1) return;
  char *block = static_cast<char *>(zalloc((size_t)f.fileSize * ATTACHED_FCALLS, ATTACHED_FCALL_SIZE));
  for (int k = 0; k < f.fileSize; k++)
    f.lineInfo[k].attachedFcalls = block + (size_t)k * ATTACHED_FCALLS * ATTACHED_FCALL_SIZE;
}

// Records of one kind arrive this many at a time.
constexpr int RECORDS_AT_ONCE = 4096;

// Receives n images of size bytes each into block: -1 when all came whole,
// else the number of the first that did not.
int recv_images(int sock, std::vector<unsigned char> &block, int n, int size) {
  // The caller's vector is reused from batch to batch, so its storage need not be allocated afresh
  // each time.
  block.resize((size_t)n * (size_t)size);
  int got = recv_raw_data(sock, block.data(), (int)block.size());
  // The division drops a partial image: with size 100 and 250 bytes received, images 0 and 1 are
  // whole and 2 is returned. A negative count is taken as 0.
  return got == (int)block.size() ? -1 : std::max(got, 0) / size;
}

// n counts the records whose arrays were allocated, which may be fewer than the array holds.
void free_tables(intermediateFiles *fs, int n) {
  if (!fs) return;
  for (int i = 0; i < n; i++) {
    // Only the first line's pointer came from the allocator, the others point inside its block; it
    // must be read before lineInfo itself is freed.
    if (fs[i].lineInfo && fs[i].fileSize > 0) free(fs[i].lineInfo[0].attachedFcalls);
    free(fs[i].lineInfo);
    free(fs[i].functab);
  }
  free(fs);
}

}  // namespace

extern "C" {

// Returns 0 and hands the caller the array, or returns -1 with the reason in why, the partial
// tables freed and both outputs untouched. Running out of memory ends the process instead.
int recv_project_tables(int sock, intermediateFiles **out_files, int *out_count, char *why,
                        size_t whysize) {
  int nf = 0;
  if (recv_int(sock, &nf) != 0) return fail(why, whysize, "reply ended before the file count");
  if (nf < 1 || nf > PT_MAX_FILES)
    return fail(why, whysize, "file count %d outside 1..%d", nf, PT_MAX_FILES);
  intermediateFiles *fs = static_cast<intermediateFiles *>(zalloc((size_t)nf, sizeof *fs));
  // If the header of file 2 fails, done is 2 and files 0 and 1 are freed; once file 2 has its
  // arrays, done is 3.
  int done = 0;  // records with their arrays allocated
  int main_file = 0;
  unsigned char img[FILE_IMAGE_SIZE];
  std::vector<unsigned char> block;  // unit or line images, read many at once
  for (int i = 0; i < nf; i++) {
    intermediateFiles &f = fs[i];
    int lines = 0, units = 0;
    if (recv_raw_data(sock, img, FILE_IMAGE_SIZE) != FILE_IMAGE_SIZE ||
        recv_int(sock, &lines) != 0 || recv_int(sock, &units) != 0) {
      int r = fail(why, whysize, "reply ended inside file record %d", i);
      free_tables(fs, done);
      return r;
    }
    decode_file_record(img, &f);
    // Checked before either name is printed with %s, here or in the summary.
    if (!has_terminator(f.fileName, FILE_NAME_SIZE) || !has_terminator(f.depFileName, FILE_NAME_SIZE)) {
      int r = fail(why, whysize, "file record %d: name without terminator", i);
      free_tables(fs, done);
      return r;
    }
    if (lines < 0 || lines > PT_MAX_LINES || units < 0 || units > PT_MAX_UNITS) {
      // The message is formatted before free_tables, because fileName lies inside the memory being
      // freed.
      int r = fail(why, whysize, "file %s: %d lines, %d units out of range", f.fileName, lines, units);
      free_tables(fs, done);
      return r;
    }
    // Set after the decode, so that the range-checked counts are the ones that describe the
    // arrays.
    f.fileSize = lines;
    f.nfuncs = units;
    f.functab = static_cast<functable *>(zalloc((size_t)units, sizeof(functable)));
    f.lineInfo = static_cast<sourceinfo *>(zalloc((size_t)lines, sizeof(sourceinfo)));
    attach_call_tables(f);
    // Counted before the images are read, so that a reply cut short below frees this file's arrays
    // too.
    done = i + 1;
    // 10000 units arrive as batches of 4096, 4096 and 1808.
    for (int k = 0; k < units; k += RECORDS_AT_ONCE) {
      int n = std::min(units - k, (int)RECORDS_AT_ONCE);
      int cut = recv_images(sock, block, n, FUNC_IMAGE_SIZE);
      if (cut >= 0) {
        // cut is relative to the batch: 10 in the batch starting at 4096 is reported as unit 4106.
        int r = fail(why, whysize, "file %s: reply ended inside unit %d", f.fileName, k + cut);
        free_tables(fs, done);
        return r;
      }
      for (int j = 0; j < n; j++) {
        functable &u = f.functab[k + j];
        decode_func_record(block.data() + (size_t)j * FUNC_IMAGE_SIZE, &u);
        if (!has_terminator(u.funcName, FUNC_NAME_SIZE) || !has_terminator(u.fileName, FUNC_NAME_SIZE)) {
          int r = fail(why, whysize, "file %s: unit %d: name without terminator", f.fileName, k + j);
          free_tables(fs, done);
          return r;
        }
      }
    }
    for (int k = 0; k < lines; k += RECORDS_AT_ONCE) {
      int n = std::min(lines - k, (int)RECORDS_AT_ONCE);
      int cut = recv_images(sock, block, n, LINE_IMAGE_SIZE);
      if (cut >= 0) {
        int r = fail(why, whysize, "file %s: reply ended inside line %d", f.fileName, k + cut);
        free_tables(fs, done);
        return r;
      }
      for (int j = 0; j < n; j++)
        decode_line_record(block.data() + (size_t)j * LINE_IMAGE_SIZE, &f.lineInfo[k + j]);
    }
    // The last file marked wins, and file 0 stands in if none is. start_hpf_server picks the main
    // file the same way, so the index checked below is the one it uses.
    if (f.isIncludeMain) main_file = i;
  }
  const intermediateFiles &m = fs[main_file];
  // A main file with no units fails here for any index.
  if (m.mainFuncIndex < 0 || m.mainFuncIndex >= m.nfuncs) {
    int r = fail(why, whysize, "main file %s: main routine index %d, %d units", m.fileName,
                 m.mainFuncIndex, m.nfuncs);
    free_tables(fs, nf);
    return r;
  }
  *out_files = fs;
  *out_count = nf;
  return 0;
}

// Needs ViriServerSock connected and projectName set; a failure ends the process.
void recvParseTree(void) {
  if (send_int(ViriServerSock, PT_PROJECT_TABLES_REQUEST) != 0 ||
      send_String(ViriServerSock, projectName) != 0) {
    fprintf(stderr, "ME:%d: cannot send the table request to the parse-tree server\n",
            pghpf_myprocnum_());
    hpfrt_exit_failure(1);
  }
  char why[256];
  intermediateFiles *fs = nullptr;
  int n = 0;
  if (recv_project_tables(ViriServerSock, &fs, &n, why, sizeof why) != 0) {
    // Tells a server that stayed silent past the caller's deadline from one whose reply was
    // malformed or cut off.
    if (wire_deadline_passed())
      fprintf(stderr, "ME:%d: no reply from the parse-tree server in time: %s\n",
              pghpf_myprocnum_(), why);
    else
      fprintf(stderr, "ME:%d: bad reply from the parse-tree server: %s\n", pghpf_myprocnum_(), why);
    hpfrt_exit_failure(1);
  }
  files = fs;
  nfiles = n;
}

// read_parse_tree_ for programs, hpf_read_parse_tree_ for the run time's own callers.
void hpf_read_parse_tree_(void) {
  int nprocs = __hpf_nprocs();
  unsigned char img[FILE_IMAGE_SIZE];
  if (__hpf_myprocnum() == 0) {
    // The receiving branch must take the items in exactly this order: file count, then for each
    // file its image, two counts, units and lines.
    for (int p = 1; p < nprocs; p++) {
      __hpf_csend(p, &nfiles, 1, 1, HPF_KIND_INT);
      for (int i = 0; i < nfiles; i++) {
        intermediateFiles &f = files[i];
        encode_file_record(&f, img);
        __hpf_csend(p, img, FILE_IMAGE_SIZE, 1, HPF_KIND_BYTE);
        __hpf_csend(p, &f.fileSize, 1, 1, HPF_KIND_INT);
        __hpf_csend(p, &f.nfuncs, 1, 1, HPF_KIND_INT);
        // Units and lines travel as raw structures, so both ends must agree on their layout.
        __hpf_csend(p, f.functab, f.nfuncs * (int)sizeof(functable), 1, HPF_KIND_BYTE);
        __hpf_csend(p, f.lineInfo, f.fileSize * (int)sizeof(sourceinfo), 1, HPF_KIND_BYTE);
      }
    }
    return;
  }
  // The other processes: counts come from processor 0, which checked them
  // when it received the tables.
  int nf = 0;
  __hpf_crecv(0, &nf, 1, 1, HPF_KIND_INT);
  // Zero is accepted here, unlike in recv_project_tables.
  if (nf < 0 || nf > PT_MAX_FILES) {
    fprintf(stderr, "read_parse_tree: bad file count %d from processor 0\n", nf);
    hpfrt_exit_failure(1);
  }
  intermediateFiles *fs = static_cast<intermediateFiles *>(zalloc((size_t)nf, sizeof *fs));
  for (int i = 0; i < nf; i++) {
    intermediateFiles &f = fs[i];
    __hpf_crecv(0, img, FILE_IMAGE_SIZE, 1, HPF_KIND_BYTE);
    decode_file_record(img, &f);
    __hpf_crecv(0, &f.fileSize, 1, 1, HPF_KIND_INT);
    __hpf_crecv(0, &f.nfuncs, 1, 1, HPF_KIND_INT);
    // Checked before the counts size the allocations and the receives below.
    if (f.fileSize < 0 || f.fileSize > PT_MAX_LINES || f.nfuncs < 0 || f.nfuncs > PT_MAX_UNITS) {
      fprintf(stderr, "read_parse_tree: bad counts from processor 0\n");
      hpfrt_exit_failure(1);
    }
    f.functab = static_cast<functable *>(zalloc((size_t)f.nfuncs, sizeof(functable)));
    f.lineInfo = static_cast<sourceinfo *>(zalloc((size_t)f.fileSize, sizeof(sourceinfo)));
    __hpf_crecv(0, f.functab, f.nfuncs * (int)sizeof(functable), 1, HPF_KIND_BYTE);
    __hpf_crecv(0, f.lineInfo, f.fileSize * (int)sizeof(sourceinfo), 1, HPF_KIND_BYTE);
    // Processor 0's pointers mean nothing here: every line gets its own table.
    attach_call_tables(f);
  }
  files = fs;
  nfiles = nf;
}

// The alias attribute needs its target defined in this same source file.
void read_parse_tree_(void) __attribute__((alias("hpf_read_parse_tree_")));

// Each process writes its own file, such as VESK_0 on processor 0, replacing an earlier one.
// Returns 0, or -1 if it cannot be opened or closed.
int write_summary(const char *base, int count) {
  char name[SERVER_NAME_SIZE + 16];
  snprintf(name, sizeof name, "%s_%d", base, pghpf_myprocnum_());
  FILE *fp = fopen(name, "w");
  if (!fp) {
    fprintf(stderr, "cannot write the summary file %s\n", name);
    return -1;
  }
  // Keeps the loop inside the files array.
  if (count > nfiles) count = nfiles;
  fprintf(fp, "//Number of Files \n%d\n", count);
  fputs("// LineNumber  stmtID parent isExecutable isInLoop isReturnPoint\n", fp);
  for (int i = 0; i < count; i++) {
    const intermediateFiles &f = files[i];
    fprintf(fp, "// number of functions \n%d\n", f.nfuncs);
    fputs("//LineNumber  FunctionName FileName \n", fp);
    for (int k = 0; k < f.nfuncs; k++)
      fprintf(fp, "%d   %s  %s\n", f.functab[k].lineNum, f.functab[k].funcName, f.functab[k].fileName);
    fprintf(fp, "//File name \n%s\n", f.fileName);
    fprintf(fp, "//Length of File \n%d\n", f.fileSize);
    for (int k = 0; k < f.fileSize; k++) {
      const sourceinfo &s = f.lineInfo[k];
      // The summary keeps its 0/1 flag: a line hooked by the final hook only
      // is executable too.
      fprintf(fp, "%5d    %5d   %5d   %5d   %5d  %5d\n", s.lineNum, s.stmtID, s.parent,
              s.isExecutable != 0, s.isInLoop, s.isReturnPoint);
    }
  }
  // Text may still sit in stdio's buffer, so a full disk can show up only at the close.
  if (fclose(fp) != 0) {
    fprintf(stderr, "cannot write the summary file %s\n", name);
    return -1;
  }
  return 0;
}

}  // extern "C"
