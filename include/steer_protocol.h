// Requests of the front-end client to the command handler, and the replies.
// Every integer is an XDR integer, every text an XDR string.
// A refusal is the int -1 followed by a text, the reason.
//   WHERE               -> int line, text routine, text file
//   LIST text scope     -> LocalVariableList (an empty scope: the stopped
//                          routine), or a refusal
//   GET text name       -> int 0, RegistrationInfo and VariableData; or a refusal.
//                          Processes that hold their own data (a program that
//                          passes its own messages) may answer int 1, a text
//                          (where processes differ, or have no such variable,
//                          or were left out), then the same
//   SET text name       -> int type (or a refusal); the client then sends the
//                          VariableData, and gets int 0 or a refusal; or int 1
//                          and a text: set on some processes, not on the
//                          others named
//   VIS text call       -> int 0 or a refusal
//   BREAK int line      -> int 0, or a refusal (no hook on the line of the file
//                          the program stopped in)
//   BREAKIN text file, int line
//                       -> the same for a file of the program tables, named as
//                          the tables name it or by its last path component
//   BREAKS              -> int n, then n times: text file, int line
//   UNBREAK int line    -> int 0, or a refusal (no breakpoint there): the
//                          breakpoint at the line of the file stopped in
//   UNBREAKIN text file, int line
//                       -> the same for a file named as in BREAKIN
//   STEP, RESUME        -> int 0, and the program runs on
//   PAUSE               -> int 0 once processor 0 has stopped (sent while the
//                          program runs; at a stop at once)
//   PROCS               -> int n (the processes), then for each: int state
//                          (STEER_PROC_*), int line, text routine, text file
//                          (the place of a stopped process, else 0, "", "")
// WHERE answers processor 0's place; line -1 (and empty texts) once
// processor 0 has ended its run while another process goes on; line -2,
// an empty routine and the reason as the file: refused.
// A client whose pause another client's resume ended gets, while the
// program runs on for more than 5 s after that resume, a refusal for each
// request that waits for a stop (until it pauses again or the program
// stops); its RESUME is answered 0 at once.
//   EVAL text statements-> int kind, int status (-1: ran, with the routine's
//                          status; -2: refused, with the compiler's status
//                          or -1), text reason (empty when it ran)
// A request's text (a name, a scope, a file name, a call) holding a NUL, or
// longer than 10,239 bytes, is refused and the connection goes on: a text
// of up to 1 MiB is read whole first. A longer one (or a negative length)
// gets the refusal and its connection is closed. Typed statements answer
// such texts with kind -2, status -1 and the reason.
// A connection that is not taken (another user's, or one client too many)
// receives CLIENT_REFUSED as its first integer and is closed.
#ifndef STEER_PROTOCOL_H
#define STEER_PROTOCOL_H

enum SteerCommand {
  STEER_GONE = 0,  // the client went away (never sent)
  STEER_WHERE = 1,
  STEER_LIST = 2,
  STEER_GET = 3,
  STEER_SET = 4,
  STEER_VIS = 5,
  STEER_BREAK = 6,
  STEER_STEP = 7,
  STEER_RESUME = 8,
  STEER_EVAL = 9,
  STEER_PAUSE = 10,
  STEER_BREAK_IN = 11,
  STEER_BREAKS = 12,
  STEER_UNBREAK = 13,
  STEER_UNBREAK_IN = 14,
  STEER_PROCS = 15
};

// States of a process in the PROCS reply.
enum SteerProcState {
  STEER_PROC_RUNNING = 0,
  STEER_PROC_STOPPED = 1,  // stopped where processor 0 is, serving together
  STEER_PROC_ELSEWHERE = 2,  // stopped, but not with processor 0
  STEER_PROC_ENDED = 3
};

// First integer of a refused connection (the server's CLIENT_REFUSED).
enum { STEER_REFUSED = -1000 };

// Values of a CHARACTER variable travel one character per XDR integer:
// RegistrationInfo's element count is the number of characters (the
// variable's length times its elements), and VariableData holds the
// characters of each element in turn. A logical travels as 1 (true) or 0
// (false): the server sends 1 for any nonzero element, and refuses other
// values in a SET. A SET whose value some element cannot hold (an integer
// outside its kind's range, a character code outside 0 to 255 (-128 to -1
// taken as 128 to 255), a real that is not finite) is refused whole, with
// the range in the reason, before any element is written.

// Setting read by processor 0 at the first hook: "0" runs on without
// stopping there.
#define STEER_STOP_AT_START_ENV "HPF_STOP_AT_START"

#endif
