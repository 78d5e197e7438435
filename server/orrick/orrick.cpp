// Test object for loading a shared library by hand.
#include <cstdio>

extern "C" void orrick_func() { printf("I was called ...\n"); }
