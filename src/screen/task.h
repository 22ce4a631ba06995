// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace nivoru {

namespace task_detail {

// The coroutine to go on with once the one running suspends: a task just awaited, or the
// awaiting one when a task ends. Going through here instead of resuming one coroutine from
// inside another keeps the stack flat without the tail calls that symmetric transfer needs
// (WebAssembly has them only in the newest browsers).
inline std::coroutine_handle<> handedOn;

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> done) const noexcept {
    handedOn = done.promise().continuation;
  }
  void await_resume() const noexcept {}
};

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
  T take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const noexcept {}
  void take() const noexcept {}
};

}  // namespace task_detail

// Resumes a coroutine and runs on through every task it awaits or ends, until the chain
// suspends on something else (a key) or ends.
inline void resumeChain(std::coroutine_handle<> coroutine) {
  while (coroutine) {
    task_detail::handedOn = {};
    coroutine.resume();
    coroutine = std::exchange(task_detail::handedOn, {});
  }
}

// A screen's work as a coroutine that waits for keys: it starts when awaited (or started)
// and runs until it needs a key, which suspends the whole chain of screens that awaited it
// until the key is handed in. Whoever awaits it gets its result, or its exception.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : task_detail::Promise<T> {
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { destroy(); }

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().continuation = caller;
    task_detail::handedOn = handle_;
  }
  T await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.promise().take();
  }

  // For the outermost task: runs it until it first waits for a key or ends.
  void start() { resumeChain(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // The outermost task's exception, once it has ended on one.
  void rethrowError() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }
  // The outermost task's result, once done.
  T result() { return await_resume(); }

 private:
  explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace nivoru
