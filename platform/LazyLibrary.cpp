#include "platform/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace corvana {
namespace {

[[noreturn]] void CannotLoad(const char* what, const char* error) {
    // As the dynamic loader does for a missing dependency: on stderr, exit 127.
    std::fprintf(stderr, "corvana: cannot load %s: %s\n", what, error ? error : "unknown error");
    std::_Exit(127);
}

}  // namespace

void* LazyLibrary::Function(const char* name) {
    void* handle = handle_.load(std::memory_order_acquire);
    if (!handle) {
        std::lock_guard lock(mutex_);
        handle = handle_.load(std::memory_order_relaxed);
        if (!handle) {
            // Lazy binding, as the loader binds the executable's own calls.
            handle = dlopen(soname_, RTLD_LAZY | RTLD_LOCAL);
            if (!handle) CannotLoad(soname_, dlerror());
            handle_.store(handle, std::memory_order_release);
        }
    }
    void* f = dlsym(handle, name);
    if (!f) CannotLoad(name, dlerror());
    return f;
}

}  // namespace corvana
