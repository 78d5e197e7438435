// Text dump of a file object in .dep terms: one line a record.
#include <cstdint>
#include <cstdio>

#include "basicop/depfile_format.h"
#include "tb_codes.h"
#include "tb_depfile.h"

using namespace depfmt;

namespace {

// Prints s in quotes on one line, with a null shown as "". Bytes are read as unsigned so that each
// escape has two hex digits: a tab becomes \x09 and byte 233 becomes \xe9.
void print_text(FILE *out, const char *s) {
  fputc('"', out);
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(s ? s : ""); *p; p++) {
    if (*p == '"' || *p == '\\')
      fprintf(out, "\\%c", *p);
    else if (*p < 32 || *p > 126)
      fprintf(out, "\\x%02x", *p);
    else
      fputc(*p, out);
  }
  fputc('"', out);
}

void print_fields(FILE *out, const Layout &l, const void *rec, Kind self, bool is_global, bool fixed) {
  for (int i = 0; i < l.n; i++) {
    const Field &f = l.f[i];
    switch (f.enc) {
      // print_record has already printed the id in front of the colon.
      case E_ID: break;
      case E_PAD: break;
      case E_REF: {
        const void *p = getPtr(f, rec);
        // A reference appears as the id of its target, with 0 for null. Fields marked
        // zero_in_global also print 0 in the global statement, whatever they point to.
        fprintf(out, " %s=%d", f.name, p && !(f.zero_in_global && is_global) ? recordId(f.kind, p) : 0);
        break;
      }
      case E_STR:
        fprintf(out, " %s=", f.name);
        print_text(out, static_cast<const char *>(getPtr(f, rec)));
        break;
      // The mask keeps a negative char in the range 0 to 255, so -1 prints as 255.
      case E_CHAR: fprintf(out, " %s=%u", f.name, unsigned(getNum(f, rec)) & 0xff); break;
      // The flags are printed once as a whole 32-bit word, at the high half; the low half then
      // prints nothing.
      case E_HI: fprintf(out, " flags=0x%08x", unsigned(uint32_t(getNum(f, rec)))); break;
      case E_LO: break;
      default:
        // The second field of the fixed part is the node code, shown with its name. Labels,
        // comments and dependences have no node code there, and in the payload position 1 is an
        // ordinary number.
        if (fixed && i == 1 && self != K_LABEL && self != K_CMNT && self != K_DEP) {
          int v = int(getNum(f, rec));
          const char *n = nodeCodeName(v);
          fprintf(out, " %s=%d(%s)", f.name, v, n ? n : "?");
        } else {
          fprintf(out, " %s=%lld", f.name, getNum(f, rec));
        }
    }
  }
}

void print_list(FILE *out, const char *name, blob *list) {
  fprintf(out, " %s=[", name);
  // Cells pointing to statements 3 and 7 print as [3 7], an empty list as []. A cell without a
  // statement prints 0.
  for (blob *c = list; c; c = c->next) fprintf(out, c == list ? "%d" : " %d", c->ref ? c->ref->id : 0);
  fputc(']', out);
}

template <class T> void print_record(FILE *out, Kind k, const T *rec, int variant, bool is_global = false) {
  fprintf(out, "%s %d:", kindName(k), recordId(k, rec));
  print_fields(out, fixedLayout(k), rec, k, is_global, true);
  // The payload's layout depends on the variant, so the fields after the fixed part differ from
  // record to record.
  print_fields(out, payloadLayout(k, variant), rec, k, is_global, false);
}

}  // namespace

void dumpDepFile(file_obj *fi, FILE *out) {
  bfnd *global = fi->global_bfnd;
  // When global_bfnd is unset, the first GLOBAL_STMT in the thread stands in for it, both in the
  // preamble and for the zeroed fields.
  for (bfnd *b = fi->head_bfnd; b && !global; b = b->thread)
    if (b->variant == GLOBAL_STMT) global = b;
  fprintf(out,
          "preamble: language=%d num_blobs=%d num_bfnds=%d num_llnds=%d num_symbs=%d num_types=%d "
          "num_label=%d num_dep=%d num_cmnts=%d num_files=%d global_bfnd=%d\n",
          fi->lang, fi->num_blobs, fi->num_bfnds, fi->num_llnds, fi->num_symbs, fi->num_types, fi->num_label,
          fi->num_dep, fi->num_cmnt, fi->num_files, global ? global->id : 0);
  // Only statements have child lists, so their line is finished here and not in print_record.
  for (bfnd *b = fi->head_bfnd; b; b = b->thread) {
    print_record(out, K_BFND, b, b->variant, b == global || b->variant == GLOBAL_STMT);
    print_list(out, "bl_ptr1", b->entry.Template.bl_ptr1);
    print_list(out, "bl_ptr2", b->entry.Template.bl_ptr2);
    fputc('\n', out);
  }
  for (llnd *p = fi->head_llnd; p; p = p->thread) print_record(out, K_LLND, p, p->variant), fputc('\n', out);
  for (symb *p = fi->head_symb; p; p = p->thread) print_record(out, K_SYMB, p, p->variant), fputc('\n', out);
  for (data_type *p = fi->head_type; p; p = p->thread) print_record(out, K_TYPE, p, p->variant), fputc('\n', out);
  for (Label *p = fi->head_lab; p; p = p->next) print_record(out, K_LABEL, p, 0), fputc('\n', out);
  for (cmnt *p = fi->head_cmnt; p; p = p->thread) print_record(out, K_CMNT, p, 0), fputc('\n', out);
  for (file_name *p = fi->head_file; p; p = p->next) print_record(out, K_FILE, p, 0), fputc('\n', out);
  // The dependence chain is followed only when the count is not zero; head_dep is not looked at
  // otherwise.
  for (dep *p = fi->num_dep ? fi->head_dep : nullptr; p; p = p->thread)
    print_record(out, K_DEP, p, 0), fputc('\n', out);
}
