// Visualisation call text from the front end.
#ifndef HPF_SERVER_VISUAL_H
#define HPF_SERVER_VISUAL_H

constexpr int VIS_SLOTS = 48;      // parameter slots of one call
constexpr int VIS_WINDOW_SIZE = 256;

extern "C" {
// Collective: every process calls it with the same text and scope. text is
// cut into tokens in place. Gathers the distributed arguments; processor 0
// then calls the named routine. Returns 0, or -1 when the call is refused
// (unknown variable, missing serial copy, too few variables, malformed
// text: nothing is called and the reason is printed).
int executeFunctionCall(char *text, const char *scope);
// Why the last call was refused ("" when it was not).
const char *vis_refusal();
// During the call of a visualisation routine: the variable-table entry of
// its data argument k (from 0), whose storage the routine receives; -1
// outside a call or past its arguments.
int vis_call_entry(int k);
}

#endif
