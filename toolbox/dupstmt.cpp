// Statement duplication.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_dup.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_tree.h"

namespace {

// How far a copy reaches from the statement given. Chain follows the thread to its end, NoExtract
// stops at the statement's own last node, One takes the single statement, and Block takes the
// statement and those after it in its parent's list.
enum class Section { Chain, NoExtract, One, Block };

// One pair is kept per copied statement, with both pointers null when the statement has no label.
struct LabelPair {
  Label *old_label;
  Label *new_label;
};

// Copy of a label, by number; null when the label was not copied.
Label *mapped_label(const std::vector<LabelPair> &labels, Label *l) {
  // Labels are matched by number, not by address, so separate Label records with the same stateno
  // lead to the same copy.
  if (!l) return nullptr;
  for (const LabelPair &p : labels)
    if (p.old_label && p.old_label->stateno == l->stateno) return p.new_label;
  return nullptr;
}

bool carries_label(int code) {
  return code == LABEL_REF_EXPR || code == ERR_LABEL_EXPR || code == END_LABEL_EXPR || code == LABEL_LIST_EXPR;
}

// Every label reference of a copied expression tree names the copy of a
// copied label: jumps, computed and arithmetic IF lists, ERR=, END=, FORMAT.
void redirect_labels(llnd *e, const std::vector<LabelPair> &labels) {
  while (e) {
    if (carries_label(e->variant)) {
      // A label outside the copied section has no copy, and the reference keeps the original.
      if (Label *n = mapped_label(labels, e->entry.label_ref.lab_ptr)) e->entry.label_ref.lab_ptr = n;
    }
    if (e->variant != ARRAY_OP_326_EXPR && e->variant != ARRAY_OP_327_EXPR)
      redirect_labels(e->entry.Template.ll_ptr1, labels);
    e = e->entry.Template.ll_ptr2;
  }
}

[[noreturn]] void block_failure(const char *text) {
  Message(text, 0);
  exit(1);
}

// olds and copies run in parallel, so the index of a statement is also that of its copy. Null
// means the statement lies outside the section.
bfnd *copy_of(const std::vector<bfnd *> &olds, const std::vector<bfnd *> &copies, bfnd *old) {
  for (size_t i = 0; i < olds.size(); i++)
    if (olds[i] == old) return copies[i];
  return nullptr;
}

// Works in passes: collect the statements, copy and thread them, redirect labels, rebuild the
// child lists, then set the parents. The later passes need every copy to exist, because jumps,
// lists and parents may refer to any statement of the section. Returns the first copy, or null for
// a null body.
bfnd *copy_section(bfnd *body, Section kind) {
  if (!body) return nullptr;
  // New labels are numbered on from here: if the last id is 120, the first two copied labels
  // become 121 and 122.
  int next_label = getLastLabelId();

  std::vector<bfnd *> olds;
  if (kind == Section::Block) {
    bfnd *parent = body->control_parent;
    if (!parent) block_failure("Error in duplicateStmtsBlock, can't find control parent");
    // The statement may hang in either of its parent's two lists, so the second is tried before
    // giving up.
    blob *cell = lookForBifInBlobList(parent->entry.Template.bl_ptr1, body);
    if (!cell) cell = lookForBifInBlobList(parent->entry.Template.bl_ptr2, body);
    if (!cell) block_failure("Error in duplicateStmtsBlock, can't find the blob");
    int n = numberOfBifsInBlobList(cell);
    for (bfnd *b = body; b && static_cast<int>(olds.size()) < n; b = b->thread) olds.push_back(b);
  } else if (kind == Section::One) {
    olds.push_back(body);
  } else {
    // For Chain last stays null, which no statement in the loop equals, so the walk runs to the
    // end of the thread.
    bfnd *last = kind == Section::NoExtract ? getLastNodeOfStmt(body) : nullptr;
    for (bfnd *b = body; b; b = b->thread) {
      olds.push_back(b);
      if (b == last) break;
    }
  }
  bfnd *first = olds.front(), *last = olds.back();

  std::vector<bfnd *> copies;
  std::vector<LabelPair> labels;
  copies.reserve(olds.size());
  labels.reserve(olds.size());
  for (bfnd *old : olds) {
    bfnd *c = newNode(old->variant);
    // The symbol is shared with the original, while the expressions are copied so that redirecting
    // labels leaves the original trees alone.
    c->entry.Template.symbol = old->entry.Template.symbol;
    c->entry.Template.ll_ptr1 = copyLlNode(old->entry.Template.ll_ptr1);
    c->entry.Template.ll_ptr2 = copyLlNode(old->entry.Template.ll_ptr2);
    c->entry.Template.ll_ptr3 = copyLlNode(old->entry.Template.ll_ptr3);
    if (kind != Section::NoExtract) c->decl_specs = old->decl_specs;
    if (!copies.empty()) copies.back()->thread = c;
    LabelPair pair{nullptr, nullptr};
    if (old->label) {
      Label *l = newNode(LABEL_PSEUDO_CODE);
      l->stateno = ++next_label;
      l->statbody = c;
      l->labused = old->label->labused;
      l->labinacc = old->label->labinacc;
      l->labdefined = old->label->labdefined;
      c->label = l;
      pair = {old->label, l};
    }
    labels.push_back(pair);
    copies.push_back(c);
  }

  // A separate pass, since a jump may name a label further down whose copy did not exist when the
  // jump was copied.
  for (size_t i = 0; i < olds.size(); i++) {
    bfnd *c = copies[i];
    redirect_labels(c->entry.Template.ll_ptr1, labels);
    redirect_labels(c->entry.Template.ll_ptr2, labels);
    redirect_labels(c->entry.Template.ll_ptr3, labels);
    if (Label *l = olds[i]->entry.Template.lbl_ptr) {
      Label *n = mapped_label(labels, l);
      c->entry.Template.lbl_ptr = n ? n : l;
    }
  }

  // Only children inside the section are attached, in their old order. A single statement copied
  // with One therefore gets no children, even if the original has some.
  for (size_t i = 0; i < olds.size(); i++) {
    for (blob *cell = olds[i]->entry.Template.bl_ptr1; cell; cell = cell->next)
      if (bfnd *cc = copy_of(olds, copies, cell->ref)) appendBfndToList1(cc, copies[i]);
    for (blob *cell = olds[i]->entry.Template.bl_ptr2; cell; cell = cell->next)
      if (bfnd *cc = copy_of(olds, copies, cell->ref)) appendBfndToList2(cc, copies[i]);
  }
  for (size_t i = 0; i < olds.size(); i++) {
    bfnd *parent = olds[i]->control_parent;
    // A copy whose parent was not copied gets null, so the outermost copies are left for the
    // caller to place in a tree.
    copies[i]->control_parent =
        parent && isItInSection(first, last, parent) ? copy_of(olds, copies, parent) : nullptr;
  }
  return copies.front();
}

}  // namespace

// The four entry points differ only in the reach of the copy, and a null body gives null in each.
bfnd *duplicateStmts(bfnd *body) { return copy_section(body, Section::Chain); }
bfnd *duplicateStmtsNoExtract(bfnd *body) { return copy_section(body, Section::NoExtract); }
bfnd *duplicateOneStmt(bfnd *body) { return copy_section(body, Section::One); }
bfnd *duplicateStmtsBlock(bfnd *body) { return copy_section(body, Section::Block); }

// ------------------------------------------- symbols declared in a copied body

namespace {

// The limit applies to the table of one duplicate_declared call; nested calls have their own.
// Recording the 1000th pair ends the program.
constexpr int MAX_RECORDED = 1000;

struct Renaming {
  const char *oldident;
  char *old_destructor;
  char *new_destructor;
};

// Carries a change of the owner's name over to members named after it. With Box copied as Crate, a
// member Box becomes Crate, ~Box becomes ~Crate and other names stay. A null oldident turns
// renaming off.
void rename_symbol(symb *n, symb *owner, const Renaming &r) {
  if (!r.oldident || !n->ident) return;
  if (strcmp(n->ident, r.oldident) == 0)
    n->ident = owner->ident;
  else if (strcmp(n->ident, r.old_destructor) == 0)
    n->ident = r.new_destructor;
}

void duplicate_declared(symb *owner, bfnd *stmt, const char *oldident);

}  // namespace

// Edits stmt in place: the symbols it declares are replaced by duplicates scoped to stmt, and
// references follow them.
void duplicateAllSymbolDeclaredInStmt(symb *s, bfnd *stmt, const char *oldident) {
  if (!s || !stmt) return;
  duplicate_declared(s, stmt, oldident);
}

namespace {

// The first pass duplicates the symbols and fills the table; the second applies the whole table,
// including to bodies that lie outside stmt.
void duplicate_declared(symb *owner, bfnd *stmt, const char *oldident) {
  bfnd *last = getLastNodeOfStmt(stmt);
  Renaming ren{oldident, nullptr, nullptr};
  if (oldident) {
    const char *oname = owner->ident ? owner->ident : "";
    // Two extra bytes hold the tilde and the terminator: Crate needs 7.
    size_t n = strlen(oname) + 2;
    ren.new_destructor = static_cast<char *>(xmalloc(static_cast<int>(n)));
    snprintf(ren.new_destructor, n, "~%s", oname);
    // 510 characters, the tilde and the terminator exactly fill the 512 bytes allocated below.
    if (strlen(oldident) > 510) {
      Message("internal error: string too long exit", 0);
      exit(1);
    }
    ren.old_destructor = static_cast<char *>(xmalloc(512));
    snprintf(ren.old_destructor, 512, "~%s", oldident);
  }

  std::vector<std::pair<symb *, symb *>> table;
  auto record = [&](symb *o, symb *n) {
    table.emplace_back(o, n);
    if (static_cast<int>(table.size()) > MAX_RECORDED - 1) {
      Message("To many symbol in duplicateAllSymbolDeclaredInStmt", 0);
      exit(1);
    }
  };

  for (bfnd *b = stmt; b; b = b->thread) {
    if (b->variant == FUNC_HEDR_STMT && isInStmt(stmt, b) && b->entry.Template.symbol) {
      symb *old = b->entry.Template.symbol;
      symb *n = duplicateSymbolLevel1(old);
      if (n) {
        record(old, n);
        b->entry.Template.symbol = n;
        n->entry.Template.func_hedr = b;
        n->scope = stmt;
        bfnd *hlast = getLastNodeOfStmt(b);
        symb *pn = n->entry.Template.in_list, *po = old->entry.Template.in_list;
        // Pairs old and new parameters by position and switches the function's statements to the
        // new ones.
        for (; pn && po; pn = pn->entry.var_decl.next_in, po = po->entry.var_decl.next_in)
          replaceSymbInStmts(b, hlast, po, pn);
        // The function's own declarations are handled by recursion, with the new function symbol
        // as owner.
        duplicate_declared(n, b, oldident);
        if (n->variant == MEMBER_FUNC_SYMB) n->entry.member_func.base_name = owner;
        rename_symbol(n, owner, ren);
      }
      bfnd *hlast = getLastNodeOfStmt(b);
      // The continue below skips the end test at the foot of the loop, so a function that closes
      // stmt must stop the walk here. Otherwise b jumps to the function's last node, as the
      // recursion has covered its inside.
      if (hlast == last) break;
      b = hlast;
      continue;
    }
    if (b->variant == VAR_DECL_STMT && isInStmt(stmt, b)) {
      for (llnd *c = b->entry.Template.ll_ptr1; c; c = c->entry.Template.ll_ptr2) {
        llnd *ref = giveLlSymbInDeclList(c->entry.Template.ll_ptr1);
        // A declaration that names the owner itself is left alone, because the owner is already
        // the new symbol.
        if (!ref || !ref->entry.Template.symbol || ref->entry.Template.symbol == owner) continue;
        symb *old = ref->entry.Template.symbol;
        symb *n = duplicateSymbolLevel2(old);
        if (!n) continue;
        ref->entry.Template.symbol = n;
        record(old, n);
        bfnd *body = getBodyOfSymb(n);
        // A body outside stmt, such as that of a member function defined apart from its class, is
        // not on this walk and needs its own call.
        if (body && !isInStmt(stmt, body)) duplicate_declared(n, body, oldident);
        if (n->variant == MEMBER_FUNC_SYMB) n->entry.member_func.base_name = owner;
        if (n->variant == FIELD_SYMB) n->entry.field.base_name = owner;
        n->scope = stmt;
        rename_symbol(n, owner, ren);
        replaceSymbInStmts(stmt, last, old, n);
      }
    }
    if (b == last) break;
  }

  // The first pass gave each function header its new symbol without changing other references to
  // it, such as calls from a sibling. These are replaced now that the table is complete.
  for (bfnd *b = stmt; b; b = b->thread) {
    if (b->variant == FUNC_HEDR_STMT && isInStmt(stmt, b) && b->entry.Template.symbol) {
      for (auto &p : table) replaceSymbInStmts(stmt, last, p.first, p.second);
    } else if (b->variant == VAR_DECL_STMT && isInStmt(stmt, b)) {
      for (llnd *c = b->entry.Template.ll_ptr1; c; c = c->entry.Template.ll_ptr2) {
        llnd *ref = giveLlSymbInDeclList(c->entry.Template.ll_ptr1);
        symb *d = ref ? ref->entry.Template.symbol.get() : nullptr;
        if (!d || d == owner) continue;
        bfnd *body = getBodyOfSymb(d);
        // Bodies inside stmt lie within the range the other branch and the first pass work on;
        // only outside ones need the table applied here.
        if (!body || isInStmt(stmt, body)) continue;
        bfnd *blast = getLastNodeOfStmt(body);
        for (auto &p : table) replaceSymbInStmts(body, blast, p.first, p.second);
      }
    }
    if (b == last) break;
  }
}

}  // namespace
