// steerpass: instruments a project's parse-tree files with the newer call
// set, so that the program can be steered through the steering server.
//
//   steerpass [FORM FLAG]... PROJECT.prj
//
// The compiler's source-form flags (-ffixed-form, -ffree-form,
// -ffixed-line-length-N, -ffree-line-length-N) are taken as kettrin takes
// them, so that one set of flags serves each tool: the parse trees were
// read under them by the translator, and the text printed from them is read
// under them (fixed form, a character constant continued cut at the line
// length).
//
// For each parse-tree file X.dep that the project names it declares the
// serial copy LOCAL_a of every mapped array a, registers every unit's
// variables and named constants, hooks the statements (none inside FORALL
// and DO CONCURRENT constructs or the loop of an INDEPENDENT directive),
// starts the server in the main program before anything else runs, and writes
// instrumented_X.dep and, through the unparse program, instrumented_X.hpf
// in the working directory. Any failure ends the run with status 1.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "listfile.h"
#include "kept.h"
#include "longblocks.h"
#include "placement.h"
#include "printout.h"
#include "progress.h"
#include "source_form.h"
#include "tb_depfile.h"
#include "big_stack.h"
#include "tool_usage.h"
#include "varrow.h"

// Tree records live until the program ends.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

// Start-up call before the main program's first executable statement (its
// first registration or hook).
void insertStartup(SgStatement *first, const char *project) {
  for (SgStatement *s = first; s; s = s->lexNext()) {
    if (s->variant() != PROG_HEDR_STMT) continue;
    SgStatement *t = place::firstExecution(s);
    if (!t) t = place::unitEnd(s);
    if (!t) continue;
    SgCallStmt *call = new SgCallStmt(*new SgVariableSymb(call_name(CALL_START_SERVER), *s));
    call->addArg(*makeNulLiteral(project, s));
    t->insertStmtBefore(*call, *t->controlParent());
  }
}

const char kHelp[] =
    "usage: steerpass [FORM FLAG]... PROJECT.prj\n"
    "Instruments a project's parse-tree files with the later call set, for a\n"
    "program steered through the steering server (pghpf links its run time).\n"
    "PROJECT.prj names the .dep files, one a line, as kettrin writes it. For\n"
    "each X.dep it writes instrumented_X.dep and instrumented_X.hpf in the\n"
    "working directory. Any failure ends the run with status 1.\n"
    "\n"
    "options:\n"
    "  -ffixed-form, -ffree-form, -ffixed-line-length-N|none, -ffree-line-length-N|none\n"
    "              the flags given to kettrin, for reading the printed text back\n";
const char kExample[] =
    "  kettrin heat.list && steerpass heat.list.prj   # instrumented_heat.hpf\n";
const char kExpected[] = "a project file (.prj) naming parse-tree files, as kettrin writes it";

std::string stem(const std::string &path) {
  std::string f = drivers::fileName(path);
  return f.substr(0, f.rfind('.'));
}

}  // namespace

static int steerpass_main(int argc, char **argv) {
  if (tool_info(argc, argv, "steerpass", kHelp, kExample)) return 0;
  glenpar::SourceForm form;
  int k = 1;
  for (; k < argc - 1; k++) {
    std::string bad;
    if (!glenpar::sourceFormFlag(argv[k], form, bad)) break;
    if (!bad.empty()) {
      fprintf(stderr, "steerpass: %s\n", bad.c_str());
      return 1;
    }
  }
  if (argc < 2 || k != argc - 1) {
    fprintf(stderr, "usage: steerpass [-ffixed-form|-ffree-form] [-ffixed-line-length-N] [-ffree-line-length-N] "
                    "PROJECT.prj\n");
    return 1;
  }
  const char *prj = argv[k];
  if (!tool_input_ok("steerpass", prj, kExpected, 0)) return 1;
  if (tool_has_suffix(prj, ".dep")) {
    tool_wrong("steerpass", (std::string(prj) + " is a parse-tree file; expected " + kExpected).c_str());
    return 1;
  }
  place::reportFatalSignals();
  place::workingOn("steerpass", prj);
  SgProject project(prj);
  std::string projectName = drivers::fileName(prj);
  int n = project.numberOfFiles();
  std::vector<std::string> outputs;
  // The modules of every file first: units register what they see of them.
  place::ModuleTable modules;
  laterModules = &modules;  // module variables' kinds may name other modules' constants
  // Again while a round learns more: a kind may name a constant of a
  // module in a later file.
  for (int round = 0, before = -1; round <= n && modules.known() > before; round++) {
    before = modules.known();
    for (int i = 0; i < n; i++) {
      place::workingOn("steerpass", project.fileName(i));
      SgFile *file = project.file(i);
      if (!file) {
        place::stopMessage("the parse tree cannot be read");
        return 1;
      }
      modules.addFile(file->firstStatement(), laterModuleCode);
    }
  }
  for (int i = 0; i < n; i++) {
    const char *name = project.fileName(i);
    std::string depName = name ? name : "";
    place::workingOn("steerpass", depName.c_str());
    SgFile *file = project.file(i);
    if (!file) {
      place::stopMessage("the parse tree cannot be read");
      return 1;
    }
    SgStatement *first = file->firstStatement();
    // The hooks name the file as the program tables do.
    std::vector<char> fileText(depName.begin(), depName.end());
    fileText.push_back('\0');
    parsefiles = nullptr;
    fileIndex = i;
    parcurFileName = fileText.data();
    // The calls' symbols are made per unit in this file's tree.
    register_var_symb = hpf_server_symb = jmp_symb = nullptr;
    place::reportUnhooked("steerpass", depName, place::planLongBlocks(first));
    place::KeptStatements kept(first);
    {
    // Statements only get inserted until the split: what stands above
    // each is kept.
    place::ClimbCache climbs;
    for (SgStatement *s = first; s; s = s->lexNext())
      if (isUnitHeader(s)) insert_decls(s);
    transform_registration(first);
    insertStartup(first, projectName.c_str());
    place::useInUnits(first, std::string(kIntrinsicsUse) + kNewerCallsUse, false);
    }
    if (!place::splitLongBlocks(first)) {
      place::stopMessage("a block too long for a parse-tree file could not be split here");
      return 1;
    }
    if (!place::keptOrStop(kept)) return 1;
    std::string out = "instrumented_" + stem(depName) + ".dep";
    std::string tmp = out + ".new";
    file->saveDepFile(tmp.c_str());
    std::string hpf = out.substr(0, out.size() - 4) + ".hpf";
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
      place::atLine(0);
      std::string why = "cannot write " + out + (*writeNodesLimit() ? std::string(": ") + writeNodesLimit() : "");
      // Past the format's counts only for what the passes added: the
      // source is printed from the tree in memory, with no parse tree.
      if (*writeNodesLimit() && (std::remove(out.c_str()) == 0 || errno == ENOENT) &&
          place::printTree(file, hpf, &why) && drivers::refitPrintedFile(hpf, form.fixedLength)) {
        fprintf(stderr, "steerpass: %s: %s printed without %s (%s)\n", depName.c_str(), hpf.c_str(), out.c_str(),
                writeNodesLimit());
        continue;
      }
      place::stopMessage(why.c_str());
      return 1;
    }
    outputs.push_back(out);
    printf("steerpass: %s -> %s\n", depName.c_str(), out.c_str());
  }
  for (const std::string &out : outputs) {
    std::string hpf = out.substr(0, out.size() - 4) + ".hpf";
    if (drivers::runAndWait({"unparse", out}, hpf.c_str()) != 0 || !drivers::refitPrintedFile(hpf, form.fixedLength)) {
      place::workingOn("steerpass", out.c_str());
      place::stopMessage(("cannot print it as " + hpf).c_str());
      return 1;
    }
  }
  return 0;
}

int main(int argc, char **argv) {
  return run_on_big_stack([&] { return steerpass_main(argc, argv); });
}
