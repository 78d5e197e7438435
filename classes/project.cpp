// Project and file handles.
#include <cstdio>
#include <cstdlib>

#include "sg.h"
#include "tb_curfile.h"
#include "tb_lookup.h"
#include "tb_project.h"
#include "tb_records.h"
#include "unparse.h"

namespace {
// A file that did not read is named with the reason, not the project.
[[noreturn]] void cannotOpen(const char *name) {
  // A non-empty text means one particular file could not be read. It is printed in place of the
  // project message, and both paths exit with status 1.
  if (*unreadableFile()) {
    std::fprintf(stderr, "%s\n", unreadableFile());
    std::exit(1);
  }
  std::fprintf(stderr, "%s   ", name);
  Message("Cannot open project", 0);
  std::exit(1);
}
}  // namespace

SgProject::SgProject(const char *projfile) {
  // Checked before opening because the name is also printed when the open fails.
  if (!projfile) {
    Message("Cannot open project: no file specified", 0);
    std::exit(1);
  }
  // The one path serves as both arguments. A negative result is the failure case, and cannotOpen
  // does not return.
  if (original_open_proj_toolbox(projfile, projfile) < 0) cannotOpen(projfile);
  Init_Tool_Box();
  // Reached only after a successful open, so CurrentProject never names a project that failed to
  // open here. SgFile uses it to reach the project.
  CurrentProject = this;
}

SgProject::SgProject(const char *name, int argc, char **argv) {
  if (!name) {
    Message("Cannot open project: no name specified", 0);
    std::exit(1);
  }
  if (open_proj_toolbox(name, argc, argv) < 0) cannotOpen(name);
  Init_Tool_Box();
  CurrentProject = this;
}

// Copies nothing, and CurrentProject keeps pointing to the earlier object.
SgProject::SgProject(const SgProject &) { Message("SgProject copy constructor not allowed", 0); }

int SgProject::numberOfFiles() { return LibnumberOfFiles(); }

// Asking for a name also makes that file the current one. The string belongs to the file record,
// so the caller must not free it.
const char *SgProject::fileName(int i) {
  file_obj *f = GetFileWithNum(i);
  SelectFile(f);
  return f ? f->filename : nullptr;
}

SgFile *SgProject::file(int i) {
  file_obj *f = GetFileWithNum(i);
  SelectFile(f);
  if (!f) {
    Message("SgProject::file; File not found", 0);
    return nullptr;
  }
  // Reuses the handle registered for this file, so repeated calls give the same object. Otherwise
  // a new SgFile is made, and its constructor does the registering.
  if (void *h = GetMappingInTableForFile(f)) return static_cast<SgFile *>(h);
  return new SgFile(f->filename);
}

int SgProject::Fortranlanguage() { return LibFortranlanguage(); }
// Whatever is not Fortran counts as C.
int SgProject::Clanguage() { return !Fortranlanguage(); }

void SgProject::addFile(const char *) { Message("Sorry, not implemented yet", 0); }

SgFile::SgFile(const char *name) {
  filept = GetPointerOnFile(name);
  SelectFile(filept);
  if (!filept) {
    Message("File not found in SgFile; added", 0);
    if (CurrentProject) CurrentProject->addFile(name);
  }
  // A null file needs no test here, as the table function ignores it.
  SetMappingInTableForFile(filept, this);
}

SgFile::SgFile(int lang, const char *name) {
  // A file of that name is replaced: its records go, and so must its handles.
  int old = name ? GetFileNum(name) : 0;
  // The old number was looked up before this call, since afterwards the name may stand for the new
  // file. The tables are cleared only when the creation worked and the file existed before.
  if (!new_empty_file(lang, name)) Message("create failed", 0);
  else if (old > 0) ClearTablesOfFile(old);
  filept = GetPointerOnFile(name);
  SelectFile(filept);
  if (filept)
    SetMappingInTableForFile(filept, this);
  else
    Message("File not found in SgFile; failed!", 0);
}

// The copy shares the file record but is not registered, so lookups keep returning the original
// handle.
SgFile::SgFile(const SgFile &f) : filept(f.filept) { Message("SgFile: copy constructor not allowed", 0); }

// Looks for this very pointer, so destroying an unregistered copy leaves the original's entry in
// place.
SgFile::~SgFile() { RemoveFromTableFile(this); }

// Without a file record the answer is Fortran.
int SgFile::languageType() { return filept ? filept->lang : LANG_FORTRAN; }

void SgFile::saveDepFile(const char *name) {
  // The library calls below work on the current file, which is why methods here select their own
  // file first.
  SelectFile(filept);
  {
    SgStatementAttributeKeeper keep;  // statement attributes follow the renumbering
    LibsaveDepFile(name);
  }
  // Statement ids have changed, so an old table entry could answer for the wrong statement. The
  // handles are forgotten, not deleted, and BfndMapping makes new ones on demand. This runs after
  // the block above so that the attribute keeper has finished.
  ResetbfndTableClass();
}

int SgFile::unparse(FILE *out) {
  SelectFile(filept);
  return UnparseProgram(out);
}

void SgFile::unparsestdout() { unparse(stdout); }

SgStatement *SgFile::mainProgram() {
  SelectFile(filept);
  return BfndMapping(getMainProgram());
}

SgStatement *SgFile::functions(int i) {
  SelectFile(filept);
  bfnd *b = getFunctionNumHeader(i);
  // The message does not stop the call: the null record becomes a null handle for the caller to
  // test.
  if (!b) Message("SgFile::functions; Function not found", 0);
  return BfndMapping(b);
}

int SgFile::numberOfFunctions() {
  SelectFile(filept);
  return getNumberOfFunction();
}

SgStatement *SgFile::getStruct(int i) {
  SelectFile(filept);
  bfnd *b = getStructNumHeader(i);
  if (!b) Message("SgFile::getStruct; Struct not found", 0);
  return BfndMapping(b);
}

int SgFile::numberOfStructs() {
  SelectFile(filept);
  return getNumberOfStruct();
}

SgStatement *SgFile::firstStatement() {
  SelectFile(filept);
  return BfndMapping(getFirstStmt());
}

SgSymbol *SgFile::firstSymbol() {
  SelectFile(filept);
  // The head of the file's symbol list, or null for a handle without a file.
  return SymbMapping(filept ? filept->head_symb : nullptr);
}

SgType *SgFile::firstType() {
  SelectFile(filept);
  return TypeMapping(filept ? filept->head_type : nullptr);
}

SgExpression *SgFile::firstExpression() {
  SelectFile(filept);
  return LlndMapping(filept ? filept->head_llnd : nullptr);
}

SgLabel *SgFile::firstLabel() {
  SelectFile(filept);
  return LabelMapping(filept ? filept->head_lab : nullptr);
}

// The lookups by id and by line do not select this file. They search the file that is current, so
// select this one beforehand.
SgStatement *SgFile::SgStatementWithId(int n) { return BfndMapping(Get_bif_with_id(n)); }
SgExpression *SgFile::SgExpressionWithId(int n) { return LlndMapping(Get_ll_with_id(n)); }
SgSymbol *SgFile::SgSymbolWithId(int n) { return SymbMapping(Get_Symb_with_id(n)); }
SgType *SgFile::SgTypeWithId(int n) { return TypeMapping(Get_type_with_id(n)); }
SgStatement *SgFile::SgStatementAtLine(int line) { return BfndMapping(rec_num_near_search(line)); }
