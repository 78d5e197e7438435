// Stand-in visualisation routines: what they were called with.
#ifndef HPF_VIS_RECORD_H
#define HPF_VIS_RECORD_H

#include <string>
#include <vector>

struct vis_call {
  std::string routine;
  std::string window;
  std::vector<std::string> arrays; // registered names, "?" for an unknown address
};

// Calls recorded in this process, oldest first.
const std::vector<vis_call> &vis_calls();
void vis_clear_calls();

#endif
