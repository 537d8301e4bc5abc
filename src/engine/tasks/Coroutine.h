#pragma once
// The C++20 coroutine names the tasks use (std::coroutine_handle, std::suspend_always, ...). A standard
// library that still ships them only as <experimental/coroutine> (the WebAssembly toolchain's libc++) gets
// them under their standard names here, so the rest of the code reads as plain C++20.
#if __has_include(<coroutine>)
#include <coroutine>
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
// The compiler looks the traits up in std::experimental for this library; the code names them from std.
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#else
#error "no coroutine header in this standard library"
#endif
