#pragma once
// The coroutine types the routines are built on, as nk::coro. The browser build's C++ library
// still keeps them under std::experimental (its compiler accepts them there); every other build
// has the standard header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace nk::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace nk::coro
#else
#include <experimental/coroutine>
namespace nk::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace nk::coro
#endif
