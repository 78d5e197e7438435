// nettlen FILE MODULE-NAMES... COUNT: rewrites the generated routine of
// FILE.dep as a module and writes it to FILE.f (the name cut at its first
// '.', then ".f"). FILE may also name the routine's source (FILE.f): it is
// translated first in this process, its parse tree written to FILE.dep.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tb_depfile.h"
#include "tb_records.h"
#include "translate.h"
#include "placement.h"
#include "tool_usage.h"
#include "varrow.h"

// Parse-tree records live until the program ends.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

static bool writeFile(const std::string &name, const std::string &text) {
  FILE *f = fopen(name.c_str(), "w");
  if (!f) {
    fprintf(stderr, "nettlen: cannot write %s: %s\n", name.c_str(), strerror(errno));
    return false;
  }
  bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = fclose(f) == 0 && ok;
  if (!ok) fprintf(stderr, "nettlen: cannot write %s\n", name.c_str());
  return ok;
}

static const char kHelp[] =
    "usage: nettlen [-m MODULES.dep]... FILE.dep|FILE.f MODULE-NAME... DECLARATION-COUNT\n"
    "Rewrites the routine the run time generates for typed statements as a\n"
    "module and writes it to FILE.f (the name up to its first \".\", then \".f\"),\n"
    "with FILE.lines mapping each module line to the routine's. FILE.f as the\n"
    "first argument is translated first. The steering server runs it.\n"
    "\n"
    "options:\n"
    "  -m DEP      a parse-tree file of the program whose modules' named\n"
    "              constants give the kinds the typed declarations name\n";
static const char kExample[] =
    "  nettlen -m heat.dep newfunction_0.f heatmod 2\n";

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "nettlen", kHelp, kExample)) return 0;
  // -m DEP: a parse-tree file of the program whose modules' named constants
  // give the kinds the typed declarations name.
  std::vector<std::string> moduleDeps;
  std::vector<char *> rest{argv[0]};
  for (int i = 1; i < argc; i++) {
    if (rest.size() == 1 && strcmp(argv[i], "-m") == 0 && i + 1 < argc) moduleDeps.push_back(argv[++i]);
    else rest.push_back(argv[i]);
  }
  argc = static_cast<int>(rest.size());
  rest.push_back(nullptr);
  argv = rest.data();
  if (argc < 4) {
    fprintf(stderr, "usage: nettlen [-m MODULES.dep]... FILE.dep|FILE.f MODULE-NAME... DECLARATION-COUNT\n");
    return 2;
  }
  char depName[512];
  char fileArg[256];
  if (strlen(argv[1]) >= sizeof fileArg) {
    fprintf(stderr, "nettlen: file name too long: %s\n", argv[1]);
    return 2;
  }
  snprintf(depName, sizeof depName, "%s", argv[1]);
  memcpy(fileArg, depName, strlen(depName) + 1);
  std::string out = depName;
  size_t dot = out.find('.');
  if (dot != std::string::npos) out.resize(dot);
  out += ".f";

  char *end = nullptr;
  errno = 0;
  long count = strtol(argv[argc - 1], &end, 10);
  if (errno || !end || *end || count < 0 || count > 100000) {
    fprintf(stderr, "nettlen: bad declaration count %s\n", argv[argc - 1]);
    return 2;
  }
  // The generated routine's source, whose typed lines the module keeps.
  std::vector<std::string> source;
  bool haveSource = false;
  if (FILE *in = fopen(out.c_str(), "r")) {
    haveSource = true;
    std::string line;
    for (int c; (c = fgetc(in)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      source.push_back(line);
      line.clear();
    }
    if (!line.empty()) source.push_back(line);
    fclose(in);
  }
  // A source is translated here: one process for the translator's pass and
  // the module's.
  std::string given = depName;
  if (given.size() < 4 || given.compare(given.size() - 4, 4, ".dep") != 0) {
    if (!haveSource) {
      fprintf(stderr, "nettlen: cannot read %s\n", out.c_str());
      tool_input_ok("nettlen", out.c_str(), "the generated routine's parse tree (FILE.dep) or its source (FILE.f)",
                    1);
      return 1;
    }
    std::string text, why;
    for (const std::string &l : source) text += l + "\n";
    if (!glenpar::translateText(text, out.c_str(), why)) {
      fprintf(stderr, "nettlen: %s\n", why.c_str());
      return 1;
    }
    std::string dep = glenpar::depName(out);
    if (dep.size() >= sizeof fileArg || writeNodes(cur_file, dep.c_str()) != 0) {
      fprintf(stderr, "nettlen: %s: cannot write %s\n", out.c_str(), dep.c_str());
      return 1;
    }
    memcpy(depName, dep.c_str(), dep.size() + 1);
    memcpy(fileArg, depName, dep.size() + 1);
  }
  if (!tool_input_ok("nettlen", depName, "the generated routine's parse tree (FILE.dep) or its source (FILE.f)", 1))
    return 1;
  std::vector<char *> pargv{nullptr, fileArg};
  for (std::string &d : moduleDeps) pargv.push_back(&d[0]);
  pargv.push_back(nullptr);
  SgProject project("test.prj", static_cast<int>(pargv.size()) - 1, pargv.data());
  // The program's modules, again while a round learns more (a kind may name
  // a constant of a module in a later file).
  place::ModuleTable modules;
  int nfiles = project.numberOfFiles();
  if (nfiles > 1) {
    for (int round = 0, before = -1; round <= nfiles && modules.known() > before; round++) {
      before = modules.known();
      for (int i = 0; i < nfiles; i++)
        if (SgFile *f = project.file(i)) modules.addFile(f->firstStatement(), [](SgSymbol *) { return -1; });
    }
    laterModules = &modules;
  }
  // The generated routine's file, by the source name its tree records.
  int own = 0;
  for (int i = 0; i < nfiles; i++)
    if (const char *name = project.fileName(i))
      if (out == name) own = i;
  SgFile *file = project.file(own);
  if (!file) return 1;

  // A second unit is typed text that ended the generated routine.
  int units = 0;
  for (int j = 0; j < file->numberOfFunctions(); j++) {
    SgStatement *u = file->functions(j);
    SgStatement *cp = u ? u->controlParent() : nullptr;
    if (u && cp && cp->variant() == GLOBAL_STMT) units++;
  }
  if (units != 1) {
    fprintf(stderr, "nettlen: %s holds %d units, not the one generated routine\n", depName, units);
    return 1;
  }
  // A typed declaration of a name the routine has would leave the program's
  // variable behind a module variable of the same name.
  std::string clash = typedDeclarationClash(file->functions(0), static_cast<int>(count));
  if (!clash.empty()) {
    fprintf(stderr, "nettlen: %s: %s\n", out.c_str(), clash.c_str());
    return 1;
  }
  std::vector<int> lineMap;
  std::string text =
      buildModuleText(file, argc - 3, static_cast<int>(count), haveSource ? &source : nullptr, &lineMap);
  if (text.empty()) {
    fprintf(stderr, "nettlen: %s holds no unit\n", depName);
    return 1;
  }
  if (!writeFile(out, text)) return 1;
  // For each line of the module, the line of the generated routine.
  std::string lines;
  for (int l : lineMap) lines += std::to_string(l) + "\n";
  std::string mapName = out.substr(0, out.size() - 2) + ".lines";
  return writeFile(mapName, lines) ? 0 : 1;
}
