#pragma once
// What the screen shows changes only through what is counted here. Every change to anything drawn (a node's
// place, size, transparency or activity, a picture, a colour, a text, a control's value) bumps
// Appearance::serial; a frame that finds it where the last drawn frame left it, with the same interface
// items, lists nothing and draws nothing (CanvasRenderer::Draw). Public fields that are drawn are Look<T>:
// they read and assign like the value they hold, and an assignment of a different value counts.
#include <cstdint>
#include <utility>

namespace zel {

struct Appearance {
    static inline int64_t serial = 1;
    static void Changed() { ++serial; }
    // A drawn property takes a new value; only a value that differs counts as a change.
    template <class V>
    static void Set(V& field, const V& value) {
        if (field == value) return;
        field = value;
        Changed();
    }
};

template <class T>
class Look {
public:
    Look() = default;
    Look(T v) : v_(std::move(v)) {}  // NOLINT: reads and assigns like the value
    Look& operator=(const T& v) {
        Appearance::Set(v_, v);
        return *this;
    }
    operator const T&() const { return v_; }  // NOLINT: reads like the value
    const T& get() const { return v_; }
    const T* operator->() const { return &v_; }
    bool operator==(const T& v) const { return v_ == v; }
    bool operator==(const Look& o) const { return v_ == o.v_; }

private:
    T v_{};
};

}  // namespace zel
