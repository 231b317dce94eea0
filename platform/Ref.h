#pragma once
#include <cstdint>

namespace corvana {

namespace detail {
// The current engine's liveness bits by id, set by the engine, so a check
// (made for every reference read) is inline: two loads and a compare.
struct AliveBits {
    const uint64_t* words = nullptr;
    uint64_t count = 0;  // ids covered: a multiple of 64, 0 with no engine
};
extern AliveBits gAlive;
}  // namespace detail

inline bool IsObjectAlive(uint64_t id) {
    return id < detail::gAlive.count && ((detail::gAlive.words[id >> 6] >> (id & 63)) & 1) != 0;
}

/// A reference to a scene object or component that may be destroyed. Every
/// object and component gets an id that is never reused, so a reference to a
/// destroyed one reads as empty instead of dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : ptr_(p), id_(p ? p->Id() : 0) {}  // NOLINT: implicit from a live pointer
    Ref(T& p) : ptr_(&p), id_(p.Id()) {}          // NOLINT
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.Get()), id_(o.Get() ? o.Get()->Id() : 0) {}  // NOLINT

    // Id 0 (an empty reference) is never alive.
    T* Get() const { return IsObjectAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { ptr_ = nullptr; id_ = 0; }

private:
    T* ptr_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace corvana
