// The subclass tests and the compile-time checks that a subclass is its
// root seen through another type.
#include <type_traits>

#include "sg.h"
#include "tb_codes.h"
#include "tb_records.h"

namespace {
// One specialization for each root, because the record pointer has a different name in each. A
// handle without a record gives -1, which keeps it apart from the placeholder code 0.
template <class R> int codeOf(R *p);
template <> int codeOf(SgStatement *p) { return p->thebif ? p->thebif->variant : -1; }
template <> int codeOf(SgExpression *p) { return p->thellnd ? p->thellnd->variant : -1; }
template <> int codeOf(SgSymbol *p) { return p->thesymb ? p->thesymb->variant : -1; }
template <> int codeOf(SgType *p) { return p->thetype ? p->thetype->variant : -1; }

// The array is taken by reference so that its length N is deduced and the macro need not pass a
// count. A null handle fails the test, which makes the generated tests usable on unchecked
// results.
template <class R, size_t N> bool hasCode(R *p, const int (&codes)[N]) {
  if (!p) return false;
  int v = codeOf(p);
  for (int c : codes)
    if (c == v) return true;
  return false;
}
}  // namespace

// The tests below cast a root handle to a subclass although the object may have been created as
// the root. These checks guard that use: a subclass that adds a data member changes the size, and
// one that adds a virtual function becomes polymorphic, so either stops the build.
#define SG_CLASS(cls, base, root)                                                        \
  static_assert(std::is_base_of_v<root, cls> && std::is_base_of_v<base, cls>, #cls);     \
  static_assert(sizeof(cls) == sizeof(root) && std::is_standard_layout_v<cls>, #cls);    \
  static_assert(!std::is_polymorphic_v<cls>, #cls);
// Defines a test that returns the same handle under the subclass type when its code is in the
// list, and null otherwise. No new handle is made.
#define SG_TEST_NAMED(fn, cls, root, ...)                 \
  cls *fn(root *p) {                                      \
    static const int codes[] = {__VA_ARGS__};             \
    return hasCode(p, codes) ? static_cast<cls *>(p) : nullptr; \
  }
// Builds the function name from the class: SgIfStmt gives isSgIfStmt. A test whose name does not
// follow this pattern needs SG_TEST_NAMED.
#define SG_TEST(cls, root, ...) SG_TEST_NAMED(is##cls, cls, root, __VA_ARGS__)
#include "sg_classes.def"

static_assert(std::is_standard_layout_v<SgStatement> && !std::is_polymorphic_v<SgStatement>);
static_assert(std::is_standard_layout_v<SgExpression> && !std::is_polymorphic_v<SgExpression>);
static_assert(std::is_standard_layout_v<SgSymbol> && !std::is_polymorphic_v<SgSymbol>);
static_assert(std::is_standard_layout_v<SgType> && !std::is_polymorphic_v<SgType>);
// The project handle must stay without data members, so state that belongs to it has to live
// elsewhere.
static_assert(std::is_empty_v<SgProject>);

// Every statement code the node-code table does not mark as a declaration.
SgExecutableStatement *isSgExecutableStatement(SgStatement *s) {
  if (!s) return nullptr;
  // A handle without a record passes as executable, since there is no code that could mark it as a
  // declaration.
  return s->thebif && isADeclBif(s->thebif->variant) ? nullptr : static_cast<SgExecutableStatement *>(s);
}

// Only the placeholder code 0 is an I/O statement here.
SgIOStmt *isSgIOStmt(SgStatement *s) {
  // A null handle returns quietly. For other statements a refusal also issues a message, so this
  // is not a silent test like the generated ones.
  if (!s) return nullptr;
  if (s->thebif && s->thebif->variant == 0) return static_cast<SgIOStmt *>(s);
  Message("Sorry, not implemented yet", 0);
  return nullptr;
}
