// Loads a library by absolute path and calls a routine that stores 42.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dlopen_check LIBRARY SYMBOL\n");
        return 2;
    }
    void *h = dlopen(argv[1], RTLD_NOW);
    if (h == nullptr) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }
    auto fn = reinterpret_cast<void (*)(int *)>(dlsym(h, argv[2]));
    if (fn == nullptr) {
        std::fprintf(stderr, "dlsym: %s\n", dlerror());
        return 1;
    }
    int x = 0;
    fn(&x);
    std::printf("%s gave %d\n", argv[2], x);
    return x == 42 ? 0 : 1;
}
