// Parse-tree records and template copies live until the program ends by
// design; leak reports would only list them.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }
