#pragma once
#include <atomic>
#include <mutex>

namespace corvana {

/// A shared library opened on its first use rather than by the dynamic
/// loader at start-up, so a run that never needs it (a headless match has no
/// window, font or sound device) does not pay for mapping and relocating it
/// and everything it pulls in.
class LazyLibrary {
public:
    /// soname: the library's ABI name, as the loader would have looked it up.
    constexpr explicit LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    /// The address of the function name. A library or function that cannot be
    /// loaded ends the process with a message naming it, as the loader would
    /// have done at start-up (the libraries are dependencies of the game).
    void* Function(const char* name);
    const char* soname() const { return soname_; }
    /// Whether the library has been opened in this process.
    bool loaded() const { return handle_.load(std::memory_order_acquire) != nullptr; }

private:
    const char* const soname_;
    std::atomic<void*> handle_{nullptr};
    std::mutex mutex_;
};

/// One function of a LazyLibrary, called like the function itself; looked
/// up on the first call and kept. Safe to call from any thread.
template <class F>
class LazyFunction;

template <class R, class... A>
class LazyFunction<R (*)(A...)> {
public:
    using Pointer = R (*)(A...);
    constexpr LazyFunction(LazyLibrary& library, const char* name) : library_(library), name_(name) {}
    LazyFunction(const LazyFunction&) = delete;
    LazyFunction& operator=(const LazyFunction&) = delete;

    R operator()(A... args) const { return get()(args...); }
    Pointer get() const {
        Pointer f = fn_.load(std::memory_order_acquire);
        if (!f) {
            f = reinterpret_cast<Pointer>(library_.Function(name_));
            fn_.store(f, std::memory_order_release);
        }
        return f;
    }

private:
    LazyLibrary& library_;
    const char* const name_;
    mutable std::atomic<Pointer> fn_{nullptr};
};

// C functions declared noexcept (glibc-style headers) call the same way.
template <class R, class... A>
class LazyFunction<R (*)(A...) noexcept> : public LazyFunction<R (*)(A...)> {
public:
    using LazyFunction<R (*)(A...)>::LazyFunction;
};

}  // namespace corvana

/// Declares, in the enclosing namespace (corvana), the library's function
/// name as a LazyFunction of library under the same name. Unqualified calls
/// from code in that namespace find it before the library's own declaration,
/// so they read as plain library calls; the game is not linked against the
/// library, so a call whose function is not declared this way fails to link
/// instead of quietly bringing the library back into the start-up.
#define CORVANA_LAZY_FUNCTION(library, name) \
    inline constinit ::corvana::LazyFunction<decltype(&::name)> name{library, #name};
