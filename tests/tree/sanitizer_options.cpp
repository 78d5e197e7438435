// Parse-tree records live until the program ends by design.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }
