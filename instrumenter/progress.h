// What an instrumenting tool is working on, so that a message that stops it
// names the file and the line: its own refusals and a fault (a fatal
// signal) alike.
#ifndef HPF_PROGRESS_H
#define HPF_PROGRESS_H

namespace place {

// The tool (its command name) and the file it works on now.
void workingOn(const char *tool, const char *file);
// The line of the statement the passes are at.
void atLine(int line);
// "TOOL: FILE:LINE: REASON" on the standard error (without ":LINE" before
// the first statement).
void stopMessage(const char *reason);
// From now on a fatal signal prints the stop message with the signal's
// name as its reason, then ends the tool as the signal does.
void reportFatalSignals();

}  // namespace place

#endif
