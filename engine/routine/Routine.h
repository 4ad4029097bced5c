#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineRunner;

// Identifies a started routine; stale once it ends or is stopped.
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class RoutineWait : uint8_t { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until };

// Work across frames as a C++20 coroutine:
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds(0.5f); } }
// A routine is lazy: it runs when a component starts it (StartRoutine) or another routine
// awaits it (co_await Child()), and it lives in pooled frames so starting one allocates nothing
// once the pool is warm.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    promise_type& p = h.promise();
                    p.done = true;
                    if (p.continuation) {
                        p.root->leaf = p.continuation;
                        return p.continuation;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);

        // What the innermost routine waits for; read by the runner through root->leaf.
        RoutineWait wait = RoutineWait::None;
        bool done = false;
        int64_t suspendFrame = 0;
        double until = 0;
        bool (*predicate)(void*) = nullptr;
        void* predicateContext = nullptr;

        promise_type* root = this;
        std::coroutine_handle<promise_type> leaf;          // valid on the root only
        std::coroutine_handle<promise_type> continuation;  // the awaiting parent, if any
        RoutineRunner* runner = nullptr;                   // valid on the root only
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child; the parent resumes when it has finished.
    auto operator co_await() && noexcept {
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                promise_type& c = child.promise();
                c.root = parent.promise().root;
                c.continuation = parent;
                c.root->leaf = child;
                return child;
            }
            void await_resume() const noexcept {}
        };
        return ChildAwaiter{handle_};
    }

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {

// Records the wait on the suspending routine; the runner decides each frame when it is over.
void SuspendOn(Routine::Handle h, RoutineWait wait, double seconds);

struct WaitAwaiter {
    RoutineWait wait;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { SuspendOn(h, wait, seconds); }
    void await_resume() const noexcept {}
};

template <class Pred>
struct UntilAwaiter {
    Pred predicate;
    bool await_ready() { return predicate(); }
    void await_suspend(Routine::Handle h) {
        SuspendOn(h, RoutineWait::Until, 0);
        h.promise().predicate = [](void* ctx) { return static_cast<bool>((*static_cast<Pred*>(ctx))()); };
        h.promise().predicateContext = &predicate;
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0}; }
// After this frame's LateUpdate and drawing.
inline detail::WaitAwaiter WaitEndOfFrame() { return {RoutineWait::EndOfFrame, 0}; }
// Game time: holds while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {RoutineWait::Seconds, seconds}; }
// Unscaled time: runs on in pause.
inline detail::WaitAwaiter WaitSecondsRealtime(float seconds) {
    return {RoutineWait::SecondsRealtime, seconds};
}
// Checked once per frame; does not wait at all when already true.
//
// The predicate may capture only what needs no destructor (pointers, numbers, references):
// GCC 12 destroys a temporary inside a co_await expression twice, so a captured shared_ptr or
// string would be released twice.
template <class Pred>
detail::UntilAwaiter<Pred> WaitUntil(Pred predicate) {
    static_assert(std::is_trivially_destructible_v<Pred>,
                  "WaitUntil: capture pointers or references, not objects with destructors");
    return {std::move(predicate)};
}

}  // namespace engine
