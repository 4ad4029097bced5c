#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners, called in the order they were added. A listener may add or remove
// listeners (itself included) while the list is being called: additions hear the next call,
// removals take effect at once.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // Listeners point into the original's tree; a copied component starts with none.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    // An id for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back({nextId_, false, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (Entry& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) e.removed = true;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const Entry& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed || !entries_[i].fn) continue;
            // Moved out while it runs: an addition may move the entries under it.
            const int id = entries_[i].id;
            Listener fn = std::move(entries_[i].fn);
            fn(args...);
            for (Entry& e : entries_)
                if (e.id == id) {
                    e.fn = std::move(fn);
                    break;
                }
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        int id;
        bool removed;
        Listener fn;
    };

    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
