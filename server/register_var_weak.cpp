// The run time's own register_var_: the program's quick entry, weak, under
// the routine's own name and under the name inserted code calls.
#define HPF_REGISTER_BINDING ".weak"
#define HPF_REGISTER_FN register_var_
#define HPF_REGISTER_ALIAS hpf_register_var_
#include "quick/register_var.cpp"
