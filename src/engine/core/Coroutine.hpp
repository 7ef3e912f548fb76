// The standard coroutine types under one name, `coro`. The browser build's C++ library is
// older and still keeps them in its experimental corner; every other build has <coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace qelmo::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace qelmo::coro
#else
#include <experimental/coroutine>
namespace qelmo::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace qelmo::coro
#endif
