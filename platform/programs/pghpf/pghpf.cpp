// pghpf: compiles and links HPF programs with gfortran and the HPF run-time
// layer. Takes the options of the HPF compiler the system was written for
// (-Mfree, -c, -G, -o), rewrites what gfortran rejects in HPF source into a
// private directory, runs gfortran without a shell and exits with its status.
// Every other option (-O2, -g, -march=...) goes to gfortran as given. With
// PGHPF_QUICK=portable in the environment a program takes the portable twin
// of the run time's quick entries.
#include "hpf_copy_names.h"
#include "hpfrt.h"
#include "pghpf_config.h"
#include "rewrite.h"
#include "tool_usage.h"
#include "source_form.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Form { ByName, Free, Fixed };

struct Source {
    std::string path;
    bool fortran = false;
    bool preprocess = false;
    bool free_form = false;  // by its suffix
};

Source classify(const std::string &path) {
    Source s;
    s.path = path;
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return s;
    std::string ext = path.substr(dot + 1);
    static const char *const fixed[] = {"f", "for", "ftn", "hpf", "F", "FOR", "FTN", "HPF", "fpp"};
    static const char *const free[] = {"f90", "f95", "f03", "f08", "F90", "F95", "F03", "F08"};
    for (const char *e : fixed)
        if (ext == e) s.fortran = true;
    for (const char *e : free)
        if (ext == e) s.fortran = s.free_form = true;
    s.preprocess = s.fortran && (std::isupper(static_cast<unsigned char>(ext[0])) || ext == "fpp");
    return s;
}

// Options whose value is the next argument.
bool takes_value(const std::string &a) {
    static const char *const opts[] = {"-o", "-I", "-L", "-l", "-J", "-D", "-U",
                                       "-x", "-Xlinker", "-include", "-isystem"};
    for (const char *o : opts)
        if (a == o) return true;
    return false;
}

bool read_file(const std::string &path, std::string &out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

bool write_file(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

std::string folder_of(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file an INCLUDE line of source names: in the source's folder, else in
// the -I folders in order, as the compiler looks.
bool read_include(const std::string &source, const std::vector<std::string> &args, const std::string &name,
                  std::string &out) {
    if (!name.empty() && name[0] == '/') return read_file(name, out);
    std::vector<std::string> dirs = {folder_of(source)};
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-I" && i + 1 < args.size())
            dirs.push_back(args[++i]);
        else if (args[i].size() > 2 && args[i].compare(0, 2, "-I") == 0)
            dirs.push_back(args[i].substr(2));
    }
    for (const std::string &d : dirs)
        if (read_file(d + "/" + name, out)) return true;
    return false;
}

std::string base_name(const std::string &path) {
    size_t slash = path.rfind('/');
    std::string b = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = b.rfind('.');
    return dot == std::string::npos ? b : b.substr(0, dot);
}

// Private working directory, removed with what we put in it. It is used
// only through a handle held open (and passed on to the compiler) as
// "/proc/self/fd/N": another user who may write in TMPDIR cannot swap it
// for a folder of their own between our write and the compiler's read.
class WorkDir {
public:
    bool make() {
        const char *t = std::getenv("TMPDIR");
        std::string tmpl = std::string(t && *t ? t : "/tmp") + "/pghpf.XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()) == nullptr) return false;
        path_ = buf.data();
        fd_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        struct stat sb;
        if (fd_ < 0 || fstat(fd_, &sb) != 0 || sb.st_uid != geteuid() || (sb.st_mode & 0777) != 0700) {
            errno = fd_ < 0 ? errno : EPERM;
            return false;
        }
        dir_ = "/proc/self/fd/" + std::to_string(fd_);
        return true;
    }
    bool made() const { return fd_ >= 0; }
    std::string add(const std::string &name) {
        std::string sub = std::to_string(subdirs_.size());
        if (mkdirat(fd_, sub.c_str(), 0700) != 0) return "";
        subdirs_.push_back(sub);
        files_.push_back(sub + "/" + name);
        return dir_ + "/" + files_.back();
    }
    // A file beside the last one added (a simple name).
    std::string add_beside(const std::string &name) {
        if (subdirs_.empty()) return "";
        files_.push_back(subdirs_.back() + "/" + name);
        return dir_ + "/" + files_.back();
    }
    ~WorkDir() {
        if (fd_ < 0) return;
        for (const std::string &f : files_) unlinkat(fd_, f.c_str(), 0);
        for (const std::string &d : subdirs_) unlinkat(fd_, d.c_str(), AT_REMOVEDIR);
        // the name is removed only while it still stands for our folder
        struct stat held, named;
        if (fstat(fd_, &held) == 0 && lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            rmdir(path_.c_str());
        close(fd_);
    }

private:
    int fd_ = -1;
    std::string path_, dir_;
    std::vector<std::string> subdirs_, files_;
};

// Runs args; its standard output and error go to the file open as out
// when out >= 0.
int run(const std::vector<std::string> &args, int out = -1) {
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("pghpf: fork");
        return 1;
    }
    if (pid == 0) {
        if (out >= 0 && (dup2(out, 1) < 0 || dup2(out, 2) < 0)) _exit(127);
        execv(argv[0], argv.data());
        std::fprintf(stderr, "pghpf: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("pghpf: waitpid");
            return 1;
        }
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

// The quick entries' archive that PGHPF_QUICK chooses; null for a value
// that names none.
const char *quick_library() {
    const char *v = std::getenv("PGHPF_QUICK");
    if (v == nullptr || *v == '\0') return PGHPF_QUICK_LIB;
    if (std::strcmp(v, "portable") == 0) return PGHPF_QUICK_PORTABLE_LIB;
    return nullptr;
}

// The shared libraries of a link named by path or as -lNAME found in a
// folder that -L names (the run time's own left out).
std::vector<std::string> shared_inputs(const std::vector<std::string> &pass) {
    std::vector<std::string> dirs, names, found;
    for (size_t i = 0; i < pass.size(); ++i) {
        const std::string &a = pass[i];
        bool split = (a == "-L" || a == "-l") && i + 1 < pass.size();
        std::string v = split ? pass[i + 1] : a.size() > 2 ? a.substr(2) : "";
        if (a.compare(0, 2, "-L") == 0 && !v.empty()) dirs.push_back(v);
        else if (a.compare(0, 2, "-l") == 0 && !v.empty()) names.push_back(v);
        else if (a[0] != '-' && ((a.size() > 3 && a.compare(a.size() - 3, 3, ".so") == 0) ||
                                 a.find(".so.") != std::string::npos))
            found.push_back(a);
        if (split) ++i;
    }
    for (const std::string &n : names)
        for (const std::string &d : dirs) {
            std::string path = d + "/lib" + n + ".so";
            if (access(path.c_str(), R_OK) == 0) {
                if (d != PGHPF_LIB_DIR) found.push_back(path);
                break;
            }
        }
    return found;
}

// Fails the link of a steerable program with a shared library that calls
// MPI_INIT, MPI_INIT_THREAD or MPI_FINALIZE itself: the link renames only
// the program's own calls, and MPI would then be started twice.
bool mpi_entries_reached(const std::vector<std::string> &pass, WorkDir &work) {
    static const char *const entries[] = {HPFRT_PROGRAM_MPI_ENTRIES};
    for (const std::string &lib : shared_inputs(pass)) {
        if (!work.made() && !work.make()) {
            std::perror("pghpf: cannot make a working directory");
            return false;
        }
        std::string list = work.add("symbols");
        int out = list.empty() ? -1 : open(list.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0) {
            std::perror("pghpf: cannot list a library's symbols");
            return false;
        }
        int status = run({PGHPF_NM, "-D", "--undefined-only", lib}, out);
        close(out);
        std::string text;
        if (status != 0 || !read_file(list, text)) continue;  // not a library nm reads: the linker says
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::string name = line.substr(line.find_last_of(' ') + 1);
            name = name.substr(0, name.find('@'));
            for (const char *e : entries)
                if (name == e) {
                    std::fprintf(stderr,
                                 "pghpf: %s calls %s: a shared library's own MPI_INIT, MPI_INIT_THREAD or "
                                 "MPI_FINALIZE does not reach the run time's entries, and MPI would be started "
                                 "twice; link its objects into the program instead\n",
                                 lib.c_str(), name.c_str());
                    return false;
                }
        }
    }
    return true;
}

// The folders of the program's module files, absolute, one a line: the -J
// folder (else the working directory, where gfortran writes them), then the
// -I folders. Compiled into the program as hpf_module_dirs, where the compile
// of statements typed at a stop finds them from any working directory. The
// object's path, or empty when it cannot be made.
std::string module_note(WorkDir &work, const std::vector<std::string> &pass) {
    std::vector<std::string> dirs, searched;
    for (size_t i = 0; i < pass.size(); ++i) {
        const std::string &a = pass[i];
        bool j = a.compare(0, 2, "-J") == 0, inc = a.compare(0, 2, "-I") == 0;
        if (!j && !inc) continue;
        std::string d = a.size() > 2 ? a.substr(2) : i + 1 < pass.size() ? pass[++i] : "";
        (j ? dirs : searched).push_back(d);
    }
    if (dirs.empty()) dirs.push_back(".");
    dirs.insert(dirs.end(), searched.begin(), searched.end());
    std::string list;
    for (const std::string &d : dirs) {
        char *real = realpath(d.c_str(), nullptr);
        if (real == nullptr) continue;
        if (list.find(std::string(real) + "\n") == std::string::npos) list += std::string(real) + "\n";
        std::free(real);
    }
    std::string c = "const char hpf_module_dirs[] = \"";
    for (unsigned char ch : list) {
        char oct[8];
        std::snprintf(oct, sizeof oct, "\\%03o", ch);
        c += oct;
    }
    c += "\";\n";
    std::string src = work.add("hpf_module_dirs.c"), obj = work.add("hpf_module_dirs.o");
    if (src.empty() || obj.empty() || !write_file(src, c)) return "";
    return run({PGHPF_FC, "-c", "-fPIC", src, "-o", obj}) == 0 ? obj : "";
}

// The files that INCLUDE lines of a fixed-form text name, as the compiler
// reads them under the line length (they are read in the including file's
// form): those that read otherwise without a line length, written beside
// the rewritten source, where the compiler looks first. Names with a folder
// are left to the compiler.
bool include_copies(const std::string &source, const std::string &text, const std::vector<std::string> &pass,
                    size_t fixed_length, WorkDir &work, std::vector<std::string> &written, int depth = 0) {
    if (fixed_length == 0 || depth > 16) return true;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        if (l.empty() || std::strchr("cC*!#", l[0]) != nullptr) continue;
        size_t p = l.find_first_not_of(" \t0123456789");
        if (p == std::string::npos || p < 6 || l.size() < p + 7 ||
            !std::equal(l.begin() + p, l.begin() + p + 7, "include",
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            continue;
        size_t q = l.find_first_not_of(" \t", p + 7);
        if (q == std::string::npos || (l[q] != '\'' && l[q] != '"')) continue;
        size_t e = l.find(l[q], q + 1);
        if (e == std::string::npos) continue;
        std::string name = l.substr(q + 1, e - q - 1);
        std::string inc;
        if (name.empty() || name.find('/') != std::string::npos ||
            std::find(written.begin(), written.end(), name) != written.end() || !read_include(source, pass, name, inc))
            continue;
        std::string cut = pghpf::apply_line_lengths(inc, false, fixed_length, 0, name, nullptr);
        if (cut != inc) {
            std::string path = work.add_beside(name);
            if (path.empty() || !write_file(path, cut)) {
                std::fprintf(stderr, "pghpf: cannot write the included %s\n", name.c_str());
                return false;
            }
            written.push_back(name);
        }
        if (!include_copies(source, cut, pass, fixed_length, work, written, depth + 1)) return false;
    }
    return true;
}

// The order in which to compile the sources: each after the sources that
// define the modules it uses, otherwise as given; as given where that
// cannot be (a cycle).
std::vector<size_t> module_order(const std::vector<std::string> &texts, const std::vector<Source> &sources, Form form) {
    size_t n = sources.size();
    std::vector<pghpf::ModuleNames> names(n);
    for (size_t k = 0; k < n; ++k)
        names[k] = pghpf::module_names(texts[k], form == Form::ByName ? sources[k].free_form : form == Form::Free);
    // after[k]: the sources that source k must follow
    std::vector<std::vector<size_t>> after(n);
    for (size_t k = 0; k < n; ++k)
        for (const std::string &m : names[k].used)
            for (size_t j = 0; j < n; ++j)
                if (j != k && std::find(names[j].defined.begin(), names[j].defined.end(), m) != names[j].defined.end())
                    after[k].push_back(j);
    std::vector<size_t> order;
    std::vector<bool> placed(n, false);
    while (order.size() < n) {
        // the first source, as given, whose modules are all placed
        size_t next = n;
        for (size_t k = 0; k < n && next == n; ++k)
            if (!placed[k] && std::all_of(after[k].begin(), after[k].end(), [&](size_t j) { return placed[j]; }))
                next = k;
        if (next == n) {
            order.clear();
            for (size_t k = 0; k < n; ++k) order.push_back(k);
            return order;
        }
        placed[next] = true;
        order.push_back(next);
    }
    return order;
}

void usage() {
    std::fprintf(stderr,
                 "usage: pghpf [-Mfree|-Mfixed] [-c] [-G] [-o output] [gfortran options] files...\n");
}

bool is_copy_routine_name(const std::string &name) {
    for (const char *c : kHpfCopyNames)
        if (name == c) return true;
    return false;
}

// The options leave the compiler nothing to do with parentheses but exact
// folds (-(x/c) as x/(-c), say): no option that lets it reassociate or
// contract (machine options may bring fused multiply-add), none of its own
// about them.
bool parens_only_fold(const std::vector<std::string> &pass) {
    static const char *const loose[] = {"-Ofast", "-ffast-math", "-fassociative-math", "-funsafe-math-optimizations"};
    for (const std::string &a : pass) {
        if (a.size() > 2 && a[0] == '-' && a[1] == 'm') return false;
        if (a.find("protect-parens") != std::string::npos || a.rfind("-ffp-contract", 0) == 0) return false;
        for (const char *l : loose)
            if (a == l) return false;
    }
    return true;
}

const char kHelp[] =
    "usage: pghpf [-Mfree|-Mfixed] [-c] [-G] [-o output] [gfortran options] files...\n"
    "Compiles and links HPF programs with gfortran and the HPF run time; a\n"
    "steerable program is linked with -lbrisel -lquorlis (the steering run\n"
    "time). Sources are rewritten where gfortran rejects HPF forms; the exit\n"
    "status is gfortran's.\n"
    "\n"
    "options:\n"
    "  -Mfree      free form, unlimited line length (default: by the suffix)\n"
    "  -Mfixed     fixed form\n"
    "  -Mextend    fixed-form lines of 132 characters\n"
    "  -ffixed-form, -ffree-form, -ffixed-line-length-N|none, -ffree-line-length-N|none\n"
    "              read the sources as gfortran does with these flags (fixed form: 72)\n"
    "  -c          compile only\n"
    "  -G          build a shared library\n"
    "  -o FILE     name the output\n"
    "  -O2, -g, -I DIR, -lNAME and every other option go to gfortran\n";
const char kExample[] =
    "  pghpf -o heat instrumented_heat.hpf instrumented_relax.hpf -lbrisel -lquorlis\n";

}  // namespace

int main(int argc, char **argv) {
    if (tool_info(argc, argv, "pghpf", kHelp, kExample)) return 0;
    Form form = Form::ByName;
    bool compile_only = false, shared = false;
    long typed_module = -1;
    std::vector<std::string> own_copies;  // routines named as copy routines that the program defines
    std::vector<std::string> pass;  // gfortran arguments, in order
    std::vector<size_t> source_slots;
    std::vector<Source> sources;
    bool any_input = false;

    // The source form the flags choose: pghpf reads the sources as the
    // compiler would under them and hands the compiler its rewritten text,
    // whose lines may be longer, with no line length.
    glenpar::SourceForm lengths;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string bad;
        if (a != "-ffixed-form" && a != "-ffree-form" && glenpar::sourceFormFlag(a, lengths, bad)) {
            if (!bad.empty()) {
                std::fprintf(stderr, "pghpf: %s\n", bad.c_str());
                return 2;
            }
            continue;
        }
        if (a == "-Mfree" || a == "-ffree-form") {
            form = Form::Free;
        } else if (a == "-Mfixed" || a == "-Mnofree" || a == "-ffixed-form") {
            form = Form::Fixed;
        } else if (a == "-Mextend") {
            lengths.fixedLength = 132;
        } else if (a.rfind("-Mtypedmodule=", 0) == 0) {
            // the run time's compile of typed statements: the module's number
            char *end = nullptr;
            const char *v = a.c_str() + 14;
            typed_module = std::strtol(v, &end, 10);
            if (end == v || *end != '\0' || typed_module < 0) {
                std::fprintf(stderr, "pghpf: %s: a module number is wanted\n", a.c_str());
                return 2;
            }
        } else if (a.rfind("-Mowncopy=", 0) == 0) {
            // the run time's compile of typed statements: the program's own
            // routines of those names, which its calls there reach
            std::stringstream names(a.substr(10));
            for (std::string n; std::getline(names, n, ',');)
                if (!n.empty()) own_copies.push_back(n);
        } else if (a.rfind("-M", 0) == 0) {
            std::fprintf(stderr, "pghpf: warning: ignoring option %s\n", a.c_str());
        } else if (a == "-c") {
            compile_only = true;
            pass.push_back(a);
        } else if (a == "-G") {
            shared = true;
        } else if (takes_value(a)) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "pghpf: option %s needs a value\n", a.c_str());
                return 2;
            }
            pass.push_back(a);
            pass.push_back(argv[++i]);
        } else if (!a.empty() && a[0] == '-') {
            pass.push_back(a);
        } else {
            any_input = true;
            Source s = classify(a);
            if (s.fortran) {
                source_slots.push_back(pass.size());
                sources.push_back(s);
            }
            pass.push_back(a);
        }
    }
    if (!any_input) {
        usage();
        return 2;
    }
    const char *quick = quick_library();
    if (quick == nullptr) {
        std::fprintf(stderr, "pghpf: PGHPF_QUICK=%s: only portable is known\n", std::getenv("PGHPF_QUICK"));
        return 2;
    }

    pghpf::KindFlags kinds = pghpf::kind_flags(pass);
    // A checked build keeps an array dummy's LOC in the written-out tests:
    // the first element of an empty array is out of bounds.
    bool checked = std::any_of(pass.begin(), pass.end(), [](const std::string &a) {
        return a.rfind("-fcheck", 0) == 0 || a == "-fbounds-check";
    });

    WorkDir work;
    std::vector<std::pair<size_t, std::string>> with_calls;  // slot in pass, the source with calls
    if (!sources.empty() && !work.make()) {
        std::perror("pghpf: cannot make a working directory");
        return 1;
    }
    // The sources read once; a routine named as a copy routine that one of
    // them defines is the program's own in every source of the command.
    std::vector<std::string> texts(sources.size());
    for (size_t k = 0; k < sources.size(); ++k) {
        const Source &s = sources[k];
        if (!read_file(s.path, texts[k])) {
            std::string why = "cannot read " + s.path + ": " + std::strerror(errno) + "; expected a Fortran or HPF source";
            tool_wrong("pghpf", why.c_str());
            return 1;
        }
        bool free_form = form == Form::ByName ? s.free_form : form == Form::Free;
        std::vector<std::string> too_long;
        texts[k] = pghpf::apply_line_lengths(texts[k], free_form, lengths.fixedLength, lengths.freeLength, s.path,
                                             &too_long);
        for (const std::string &e : too_long) std::fprintf(stderr, "pghpf: %s\n", e.c_str());
        if (!too_long.empty()) return 1;
        std::vector<std::string> clash = pghpf::inserted_names_defined(texts[k], free_form, s.path);
        for (const std::string &e : clash) std::fprintf(stderr, "pghpf: %s\n", e.c_str());
        if (!clash.empty()) return 1;
        for (const std::string &name : pghpf::copy_routines_defined(texts[k], free_form))
            if (std::find(own_copies.begin(), own_copies.end(), name) == own_copies.end()) own_copies.push_back(name);
        // (and a procedure one of them defines is never taken for an intrinsic;
        // a copy routine's name counts only where a unit defines it, above,
        // not where an interface body declares it)
        for (const std::string &name : pghpf::procedures_defined(texts[k], free_form))
            if (!is_copy_routine_name(name) &&
                std::find(own_copies.begin(), own_copies.end(), name) == own_copies.end())
                own_copies.push_back(name);
    }
    // gfortran compiles the sources in the order given, and a source that
    // USEs a module needs the module's file: the sources that define
    // modules go ahead of those that use them, in the slots the sources
    // held (the order as given where the uses make a cycle).
    std::vector<size_t> order = module_order(texts, sources, form);
    std::vector<Source> sorted_sources;
    std::vector<std::string> sorted_texts;
    for (size_t k : order) {
        sorted_sources.push_back(sources[k]);
        sorted_texts.push_back(std::move(texts[k]));
    }
    sources.swap(sorted_sources);
    texts.swap(sorted_texts);
    for (size_t k = 0; k < sources.size(); ++k) {
        const Source &s = sources[k];
        const std::string &text = texts[k];
        bool free_form = form == Form::ByName ? s.free_form : form == Form::Free;
        // gfortran takes the form from the suffix unless told otherwise
        std::string suffix = s.free_form ? (s.preprocess ? ".F90" : ".f90") : (s.preprocess ? ".F" : ".f");
        std::string tmp = work.add(base_name(s.path) + suffix);
        std::vector<std::string> errors;
        auto include = [&](const std::string &name, std::string *out) { return read_include(s.path, pass, name, *out); };
        std::string rewritten = pghpf::rewrite_hpf(text, free_form, s.path, &errors, include, true, kinds, !checked,
                                                   typed_module, own_copies);
        for (const std::string &e : errors) std::fprintf(stderr, "pghpf: %s\n", e.c_str());
        if (!errors.empty()) return 1;
        if (tmp.empty() || !write_file(tmp, rewritten)) {
            std::fprintf(stderr, "pghpf: cannot write the rewritten %s\n", s.path.c_str());
            return 1;
        }
        pass[source_slots[k]] = tmp;
        std::vector<std::string> includes_written;
        if (!free_form && !include_copies(s.path, text, pass, lengths.fixedLength, work, includes_written)) return 1;
        // The same with the hooks and registrations left calls, for a
        // program that the written-out tests keep from compiling.
        std::string calls = pghpf::rewrite_hpf(text, free_form, s.path, nullptr, include, false, kinds, true,
                                               typed_module, own_copies);
        if (calls != rewritten) {
            std::string tmp_calls = work.add(base_name(s.path) + suffix);
            if (tmp_calls.empty() || !write_file(tmp_calls, calls)) {
                std::fprintf(stderr, "pghpf: cannot write the rewritten %s\n", s.path.c_str());
                return 1;
            }
            includes_written.clear();
            if (!free_form && !include_copies(s.path, text, pass, lengths.fixedLength, work, includes_written)) return 1;
            with_calls.push_back({source_slots[k], tmp_calls});
        }
    }

    // The older entry forms (libmossrin) replace the run time's own only
    // when named before it: the dynamic linker binds the first library's.
    if (!compile_only && !shared) {
        auto old = std::find(pass.begin(), pass.end(), "-lmossrin");
        auto brisel = std::find(pass.begin(), pass.end(), "-lbrisel");
        if (old != pass.end() && brisel < old) {
            pass.erase(old);
            pass.insert(brisel, "-lmossrin");
        }
    }

    // A program linked with the newer run time takes the quick paths of its
    // hooks and registrations into its own code: the archive goes ahead of
    // the first of the run time's libraries, so its entries are the ones
    // bound (a static library named before it keeps its own).
    bool quick_linked = !compile_only && !shared &&
                        std::find(pass.begin(), pass.end(), "-lquorlis") != pass.end() &&
                        std::find(pass.begin(), pass.end(), "-lmossrin") == pass.end();
    if (quick_linked) {
        auto first = std::find_if(pass.begin(), pass.end(),
                                  [](const std::string &a) { return a == "-lbrisel" || a == "-lquorlis"; });
        pass.insert(first, quick);
    }

    bool steerable = !compile_only && !shared &&
                     std::any_of(pass.begin(), pass.end(), [](const std::string &a) {
                         return a == "-lbrisel" || a == "-lquorlis" || a == "-lmossrin";
                     });

    if (steerable && !mpi_entries_reached(pass, work)) return 1;

    // A program built with flags that change kinds keeps them: routines
    // compiled for it at run time (typed statements) are compiled with them.
    std::string kinds_unit = compile_only || shared ? "" : pghpf::kind_flags_unit(pass);
    if (!kinds_unit.empty()) {
        bool made = work.made() || work.make();
        std::string path = made ? work.add("hpf_kind_flags.f") : "";
        if (path.empty() || !write_file(path, kinds_unit)) {
            std::fprintf(stderr, "pghpf: cannot write the program's kind flags\n");
            return 1;
        }
        pass.push_back(path);
    }

    std::vector<std::string> args = {PGHPF_FC};
    if (form == Form::Free) {
        args.push_back("-ffree-form");
    } else if (form == Form::Fixed) {
        args.push_back("-ffixed-form");
    }
    args.push_back("-ffree-line-length-none");
    // Instrumented code calls one external with several argument counts.
    args.push_back("-fallow-argument-mismatch");
    // The sources were read under the line lengths the flags give; the
    // rewritten lines (names that take a prefix, calls written in) may be
    // longer.
    args.push_back("-ffixed-line-length-none");
    // Backslash escapes in character literals, as the original compiler
    // read them: "text\0" ends in a NUL character.
    args.push_back("-fbackslash");
    // Instrumented sources come from the unparser, which writes parentheses
    // the program's text did not hold ((-(x/12.0)) for -x/12.0); gfortran
    // keeps each one, which costs an operation the plain build folds away
    // and can leave a small routine out of line. They are dropped where the
    // options allow only exact folds, so the results stay the plain build's.
    if (!with_calls.empty() && parens_only_fold(pass)) args.push_back("-fno-protect-parens");
    if (shared) args.push_back("-fPIC");
    // INCLUDE lines name files beside the source, not beside its rewritten copy
    for (const Source &s : sources) {
        std::string dir = "-I" + folder_of(s.path);
        if (std::find(args.begin(), args.end(), dir) == args.end()) args.push_back(dir);
    }
    // MPI's libraries may stand before the objects that use them (gcc
    // here drops a library that nothing before it needs).
    if (steerable) args.push_back("-Wl,--no-as-needed");
    size_t pass_at = args.size();
    args.insert(args.end(), pass.begin(), pass.end());
    args.push_back(std::string("-I") + PGHPF_MODULE_DIR);
    if (!compile_only) {
        if (shared)
            args.push_back("-shared");
        else
            args.push_back("-rdynamic");  // generated libraries call back into the program
        static const char *const sanitize[] = {PGHPF_SANITIZE_FLAGS nullptr};
        for (const char *const *f = sanitize; *f != nullptr; ++f) args.push_back(*f);
        // The program's own MPI_INIT, MPI_FINALIZE and their queries go to
        // the run time's entries, wherever MPI's libraries stand on the line.
        if (steerable)
            for (const char *name : {HPFRT_PROGRAM_MPI_ENTRIES, HPFRT_PROGRAM_MPI_QUERIES})
                args.push_back(std::string("-Wl,--wrap=") + name);
        // and its blocking MPI calls to the quick entries that wait by testing
        if (quick_linked)
            for (const char *name : {HPF_QUICK_MPI_WAIT_ENTRIES})
                args.push_back(std::string("-Wl,--wrap=") + name);
        args.push_back(std::string("-L") + PGHPF_LIB_DIR);
        args.push_back(std::string("-Wl,-rpath,") + PGHPF_LIB_DIR);
        // A plain program whose only call into the run time is an exchange
        // point takes it from the archive, and loads neither the run time
        // nor MPI: started alone it starts nothing it does not need.
        if (!steerable && !shared) {
            args.push_back(PGHPF_POINT_LIB);
            args.push_back("-Wl,--push-state,--as-needed");
        }
        args.push_back("-lhpfrt");
        if (!steerable && !shared) args.push_back("-Wl,--pop-state");
        if (!shared) {
            if (!work.made() && !work.make()) {
                std::perror("pghpf: cannot make a working directory");
                return 1;
            }
            std::string note = module_note(work, pass);
            if (note.empty()) {
                std::fprintf(stderr, "pghpf: cannot record the folders of the module files\n");
                return 1;
            }
            args.push_back(note);
        }
    }
    if (with_calls.empty()) return run(args);
    // A name that the tests cannot take the address of (a named constant
    // registered as a variable, say) fails the compile: it is made again
    // with the calls, and said so. Where that fails too, the fault is not
    // the tests': the compile with the calls tells it, without their
    // messages. The first attempt's messages are shown only when it
    // succeeds.
    auto attempt = [&](const char *name, std::string &said) {
        std::string log = work.add(name);
        int out = log.empty() ? -1 : open(log.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0) {
            std::perror("pghpf: cannot make a compile log");
            return -1;
        }
        int status = run(args, out);
        close(out);
        read_file(log, said);
        return status;
    };
    std::string said;
    int status = attempt("compile.log", said);
    if (status <= 0) {
        std::fputs(said.c_str(), stderr);
        return status < 0 ? 1 : 0;
    }
    for (const auto &c : with_calls) args[pass_at + c.first] = c.second;
    std::string again;
    int with_calls_status = attempt("calls.log", again);
    if (with_calls_status < 0) return 1;
    if (with_calls_status == 0)
        std::fprintf(stderr, "pghpf: warning: the hooks and registrations written out as tests did not compile; "
                             "compiling them as calls\n");
    std::fputs(again.c_str(), stderr);
    return with_calls_status;
}
