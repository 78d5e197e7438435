// The newer call set's registration, 8- and 10-argument forms: linked
// into the program (quick_entries.h), and weak in the run time
// (register_var_weak.cpp), so that the form without attribute word
// (server/compat) replaces it where linked.
//
// A routine re-registers every variable at each entry, so the commonest
// call is one whose site's memo holds, or holds but for the address (a
// dummy bound to another actual, from the same frame): that test, and the
// move of the entry's address, are written out below for x86-64 (the
// compiler's own code saves registers that the test does not need, for
// the slow call). A call that fails it jumps on to
// hpf_register_missed with its arguments, stack and return address as they
// came. On other machines, and built with HPF_PORTABLE_QUICK, the same
// test is the C++ below.
#include <cstdarg>
#include <cstddef>

#include "quick_entries.h"
#include "../callform.h"

// The entry's names: the one inserted code calls, which no program may
// declare, and the routine's own, weak, which hand-written calls reach and
// a program's own routine of that name takes (register_var_weak.cpp, the
// run time's, has both weak).
#ifndef HPF_REGISTER_FN
#define HPF_REGISTER_FN hpf_register_var_
#define HPF_REGISTER_ALIAS register_var_
#endif

#if !defined(__x86_64__) || defined(HPF_PORTABLE_QUICK)

#if defined(HPF_REGISTER_BINDING)
#define HPF_REGISTER_WEAK __attribute__((weak))
#else
#define HPF_REGISTER_WEAK
#endif

extern "C" HPF_REGISTER_WEAK void HPF_REGISTER_FN(int *type, int *index, void *data,
                                                const char *name, int *ndims, const char *scope,
                                                ...) {
  // attributes, isDistributed, [lower, upper,] [length,] the texts' lengths
  uintptr_t args[7];
  int n = 0;
  va_list ap;
  va_start(ap, scope);
  args[n++] = va_arg(ap, uintptr_t);
  args[n++] = va_arg(ap, uintptr_t);
  int t = *type, nd = *ndims;
  hpf_fortran_tail f = hpf_read_tail(t, nd, [&] { return args[n++] = va_arg(ap, uintptr_t); });
  va_end(ap);
  const void *site = __builtin_return_address(0), *frame = __builtin_dwarf_cfa();
  // A call of the older form (a length where an address stands) is left to
  // the slow path, which refuses it.
  bool addresses = true;
  for (int k = 0; k < (nd > 0 ? 4 : 2); k++) addresses = addresses && !hpf_not_an_address(args[k]);
  if (addresses && !hpf_word_wants_slow() &&
      hpf_memo_settles(site, frame, data, name, t, nd, *(const int *)args[0], *(const int *)args[1], f.lower,
                       f.upper, f.charlen))
    return;
  hpf_register_slow(site, frame, type, index, data, name, ndims, scope, args);
}

#else

extern "C" void hpf_register_missed(int *type, int *index, void *data, const char *name,
                                    int *ndims, const char *scope, ...) {
  hpf_register_slow(__builtin_return_address(0), HPF_STACK_ARGS(), type, index, data, name, ndims,
                    scope, HPF_STACK_ARGS());
}

// Where the test below finds the memo's fields.
#define MEMO_DATA 8
#define MEMO_NAME 16
#define MEMO_ENTRY 24
#define MEMO_SEEN 32
#define MEMO_GENERATION 36
#define MEMO_TYPE 40
#define MEMO_NDIMS 44
#define MEMO_ATTRIBUTES 48
#define MEMO_DISTRIBUTED 52
#define MEMO_LOWER 56
#define MEMO_UPPER 84
#define MEMO_CHARLEN 112
#define MEMO_FRAME 120
#define MEMO_SIZE_LOG2 7
static_assert(offsetof(hpf_site_memo, site) == 0 && offsetof(hpf_site_memo, data) == MEMO_DATA &&
                  offsetof(hpf_site_memo, name) == MEMO_NAME &&
                  offsetof(hpf_site_memo, entry) == MEMO_ENTRY &&
                  offsetof(hpf_site_memo, seen) == MEMO_SEEN &&
                  offsetof(hpf_site_memo, generation) == MEMO_GENERATION &&
                  offsetof(hpf_site_memo, type) == MEMO_TYPE &&
                  offsetof(hpf_site_memo, ndims) == MEMO_NDIMS &&
                  offsetof(hpf_site_memo, attributes) == MEMO_ATTRIBUTES &&
                  offsetof(hpf_site_memo, isDistributed) == MEMO_DISTRIBUTED &&
                  offsetof(hpf_site_memo, lower) == MEMO_LOWER &&
                  offsetof(hpf_site_memo, upper) == MEMO_UPPER &&
                  offsetof(hpf_site_memo, charlen) == MEMO_CHARLEN &&
                  offsetof(hpf_site_memo, frame) == MEMO_FRAME &&
                  sizeof(hpf_site_memo) == 1 << MEMO_SIZE_LOG2,
              "the memo's layout as register_var_ reads it");
static_assert(offsetof(hpf_entry_quick, version) == 0 && offsetof(hpf_entry_quick, buf) == 8 &&
                  offsetof(hpf_entry_quick, rbuf) == 16,
              "the entry's quick record as register_var_ reads it");
static_assert(TYPE_CHAR == 554 && HPF_SITE_MEMO_BITS == 12 && HPF_ATTR_ONE_FRAME == 0x20000000 &&
                  HPF_WORD_QUICK == -1,
              "register_var_'s constants");

#ifndef HPF_REGISTER_BINDING
#define HPF_REGISTER_BINDING ".globl"
#endif

#define STR2(x) #x
#define STR(x) STR2(x)

// rdi type, rsi index, rdx data, rcx name, r8 ndims, r9 scope; on the stack
// above the return address: attributes, isDistributed, then for an array
// its lower and upper bounds, then a CHARACTER variable's length and the
// texts' lengths. The hash is hpf_memo_slot's; the frame is where the
// stack arguments begin. First, hpf_word_wants_slow's test.
asm(R"(
        .text
        )" HPF_REGISTER_BINDING " " STR(HPF_REGISTER_FN) R"(
        .type   )" STR(HPF_REGISTER_FN) R"(, @function
        .p2align 4
)" STR(HPF_REGISTER_FN) R"(:
        .cfi_startproc
        movq    )" STR(hpf_register_word) R"(@GOTPCREL(%rip), %r10
        movq    (%r10), %r11
        testq   %r11, %r11
        jne     10f
0:      movq    (%rsp), %r10
        movabsq $0x9E3779B97F4A7C15, %rax
        imulq   %r10, %rax
        shrq    $52, %rax
        shlq    $)" STR(MEMO_SIZE_LOG2) R"(, %rax
        addq    )" STR(hpf_site_memos) R"(@GOTPCREL(%rip), %rax
        cmpq    (%rax), %r10
        jne     9f
        cmpq    )" STR(MEMO_NAME) R"((%rax), %rcx
        jne     9f
        leaq    8(%rsp), %r11
        cmpq    )" STR(MEMO_FRAME) R"((%rax), %r11
        je      5f
        testl   $0x20000000, )" STR(MEMO_ATTRIBUTES) R"((%rax)
        je      9f
5:
        movq    )" STR(hpf_table_generation) R"(@GOTPCREL(%rip), %r11
        movl    (%r11), %r11d
        cmpl    )" STR(MEMO_GENERATION) R"((%rax), %r11d
        jne     9f
        movq    )" STR(MEMO_ENTRY) R"((%rax), %r11
        movl    (%r11), %r11d
        cmpl    )" STR(MEMO_SEEN) R"((%rax), %r11d
        jne     9f
        movq    8(%rsp), %r10
        movl    (%r10), %r10d
        cmpl    )" STR(MEMO_ATTRIBUTES) R"((%rax), %r10d
        jne     9f
        movq    16(%rsp), %r10
        movl    (%r10), %r10d
        cmpl    )" STR(MEMO_DISTRIBUTED) R"((%rax), %r10d
        jne     9f
        movl    (%rdi), %r10d
        cmpl    )" STR(MEMO_TYPE) R"((%rax), %r10d
        jne     9f
        movl    (%r8), %r11d
        cmpl    )" STR(MEMO_NDIMS) R"((%rax), %r11d
        jne     9f
        testl   %r11d, %r11d
        jne     2f
        cmpl    $554, %r10d
        jne     1f
        movq    24(%rsp), %r11
1:      cmpq    )" STR(MEMO_CHARLEN) R"((%rax), %r11
        jne     9f
        cmpq    )" STR(MEMO_DATA) R"((%rax), %rdx
        jne     7f
        ret
2:      cmpl    $7, %r11d
        ja      9f
        xorl    %r10d, %r10d
        cmpl    $554, (%rdi)
        jne     3f
        movq    40(%rsp), %r10
3:      cmpq    )" STR(MEMO_CHARLEN) R"((%rax), %r10
        jne     9f
        movq    24(%rsp), %r10
        pushq   %rbx
        .cfi_adjust_cfa_offset 8
4:      decl    %r11d
        movl    (%r10,%r11,4), %ebx
        cmpl    )" STR(MEMO_LOWER) R"((%rax,%r11,4), %ebx
        jne     8f
        movq    40(%rsp), %rbx
        movl    (%rbx,%r11,4), %ebx
        cmpl    )" STR(MEMO_UPPER) R"((%rax,%r11,4), %ebx
        jne     8f
        testl   %r11d, %r11d
        jne     4b
        popq    %rbx
        .cfi_adjust_cfa_offset -8
        cmpq    )" STR(MEMO_DATA) R"((%rax), %rdx
        jne     7f
        ret
7:      movq    )" STR(MEMO_ENTRY) R"((%rax), %r11
        movq    8(%r11), %r10
        testq   %r10, %r10
        je      9f
        movq    %rdx, (%r10)
        movq    16(%r11), %r10
        movq    %rdx, (%r10)
        movl    (%r11), %r10d
        incl    %r10d
        movl    %r10d, (%r11)
        movl    %r10d, )" STR(MEMO_SEEN) R"((%rax)
        movq    %rdx, )" STR(MEMO_DATA) R"((%rax)
        ret
8:      .cfi_adjust_cfa_offset 8
        popq    %rbx
        .cfi_adjust_cfa_offset -8
9:      jmp     hpf_register_missed@PLT
10:     movq    %r11, %rax
        negq    %rax
        cmovsq  %r11, %rax
        cmpq    $-1, (%rax)
        jne     9b
        movq    $0, (%r10)
        jmp     0b
        .cfi_endproc
        .size   )" STR(HPF_REGISTER_FN) ", .-" STR(HPF_REGISTER_FN) R"(
)");

#endif

#if !defined(__x86_64__) || defined(HPF_PORTABLE_QUICK)
#define HPF_ALIAS_STR2(x) #x
#define HPF_ALIAS_STR(x) HPF_ALIAS_STR2(x)
extern "C" __attribute__((weak, alias(HPF_ALIAS_STR(HPF_REGISTER_FN)))) void HPF_REGISTER_ALIAS(
    int *, int *, void *, const char *, int *, const char *, ...);
#else
asm(R"(
        .weak   )" STR(HPF_REGISTER_ALIAS) R"(
        .set    )" STR(HPF_REGISTER_ALIAS) ", " STR(HPF_REGISTER_FN) R"(
)");
#endif
