// The run time's own register_var_: the program's quick entry, weak.
#define HPF_REGISTER_BINDING ".weak"
#include "quick/register_var.cpp"
