// The translator's whole pass over a source text.
#include "translate.h"

#include <cctype>
#include <cstdlib>

#include "build.h"
#include "scan.h"
#include "sg.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_project.h"
#include "tb_records.h"

namespace glenpar {
namespace {

// A project with one new empty Fortran file, current.
bool newFile(const char *name) {
  InitNodeCodeTable();
  static file_obj seed;
  proj_obj *p = static_cast<proj_obj *>(std::calloc(1, sizeof(proj_obj)));
  p->hash_tbl = static_cast<blob **>(std::calloc(HASH_TABLE_SIZE, sizeof(blob *)));
  blob *c = alloc_blob();
  c->ref = reinterpret_cast<bfnd *>(&seed);
  p->file_chain = c;
  cur_proj = p;
  if (new_empty_file(LANG_FORTRAN, name) != 1) return false;
  p->file_chain = p->file_chain->next;  // drop the seed
  cur_file = pointer_on_file_proj = blob_file(p->file_chain);
  return cur_file != nullptr;
}

// The text without a byte-order mark: UTF-8's is dropped, UTF-16 text of
// ASCII characters reads as its low bytes (other UTF-16 text stays as it is).
std::string withoutMark(const std::string &t) {
  if (t.compare(0, 3, "\xEF\xBB\xBF") == 0) return t.substr(3);
  bool le = t.compare(0, 2, "\xFF\xFE") == 0, be = t.compare(0, 2, "\xFE\xFF") == 0;
  if ((!le && !be) || t.size() % 2) return t;
  std::string out;
  for (size_t i = 2; i < t.size(); i += 2) {
    char lo = t[le ? i : i + 1], hi = t[le ? i + 1 : i];
    if (hi != 0 || lo & 0x80) return t;
    out += lo;
  }
  return out;
}

// Whether a source's name says fixed form, as it does to gfortran (.f,
// .for, .ftn, .f77 in either case): the form of a text whose lines fit both.
bool fixedByName(const std::string &src) {
  size_t dot = src.rfind('.');
  if (dot == std::string::npos || src.find('/', dot) != std::string::npos) return false;
  std::string ext = src.substr(dot + 1);
  for (char &c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == "f" || ext == "for" || ext == "ftn" || ext == "f77" || ext == "fpp";
}

}  // namespace

std::string depName(const std::string &src) {
  size_t slash = src.rfind('/');
  size_t base = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = src.find('.', base);
  return (dot == std::string::npos ? src : src.substr(0, dot)) + ".dep";
}

bool translateText(const std::string &text, const char *name, std::string &why,
                   const std::vector<std::string> &includeDirs, const SourceForm &form) {
  if (!newFile(name)) {
    why = std::string(name ? name : "") + ": cannot make a parse tree";
    return false;
  }
  std::string src = name ? name : "";
  size_t slash = src.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : src.substr(0, slash);
  int overlong = 0;
  std::vector<SourceStmt> stmts = splitSource(withoutMark(text), fixedByName(src) ? 1 : 0, form, &overlong);
  if (overlong) {
    why = src + ":" + std::to_string(overlong) + ": the line runs past column " + std::to_string(form.freeLength) +
          " (-ffree-line-length-" + std::to_string(form.freeLength) + "), where the compiler cuts it";
    return false;
  }
  if (buildTree(stmts, why, folder, includeDirs, form)) return true;
  why = src + ":" + why;
  return false;
}

}  // namespace glenpar
