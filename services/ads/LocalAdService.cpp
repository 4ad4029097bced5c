/*
 * Imitates an advertising SDK with one worker thread: public calls change the shared Core under
 * its mutex or queue a task, and the worker runs the tasks in order and raises the events. An ad
 * goes from Create through Load to Show, which uses up the load, and Finish raises what follows
 * the showing. The mutex guards the data and is released before an event runs, while dispatch
 * stays held during the event. Code that needs both locks takes dispatch first.
 */
#include "services/ads/LocalAdService.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace zuli::services {

// Held by a shared_ptr so that a display's late callback can tell through a weak_ptr whether the
// service still exists.
struct LocalAdService::Core {
    struct Ad {
        AdKind kind;
        std::string slotId;
        AdEvents events;
        bool loaded = false;
    };

    explicit Core(LocalAdSettings s) : settings(std::move(s)), failuresLeft(settings.failFirstLoads) {}

    void Post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex);
            // The worker leaves its loop once stopping is set, so a later task is dropped here.
            if (stopping) return;
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
    }

    void Run() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !tasks.empty(); });
                // Checked before the queue, so tasks still waiting are not run after a stop.
                if (stopping) break;
                task = std::move(tasks.front());
                tasks.pop_front();
                // Set under the same lock as the pop; otherwise WaitIdle could see an empty queue
                // while this task has yet to run.
                busy = true;
            }
            task();
            {
                std::lock_guard lock(mutex);
                busy = false;
            }
            idle.notify_all();
        }
        idle.notify_all();
    }

    // Calls one event of the ad, when the ad still exists. The dispatch lock is held while the
    // event runs, so a Destroy on another thread waits for it to end.
    template <class Pick, class... Args>
    void Raise(AdHandle ad, Pick pick, Args&&... args) {
        std::lock_guard dispatching(dispatch);
        decltype(pick(std::declval<AdEvents&>())) event;
        {
            std::lock_guard lock(mutex);
            auto it = ads.find(ad);
            if (it == ads.end()) return;
            // The event is copied out and called without the mutex, so it may call Load or
            // IsLoaded, which lock it. The copy also outlives the map entry if the event destroys
            // its own ad.
            event = pick(it->second.events);
        }
        if (event) event(std::forward<Args>(args)...);
    }

    // Decides a load and raises its result. With failFirstLoads at 2, the first two loads of
    // existing ads fail, whichever ads they are, and the third succeeds unless failLoads is set.
    void DoLoad(AdHandle ad) {
        bool fail = settings.failLoads;
        {
            std::lock_guard lock(mutex);
            auto it = ads.find(ad);
            if (it == ads.end()) return;
            if (failuresLeft > 0) {
                --failuresLeft;
                fail = true;
            }
            it->second.loaded = !fail;
        }
        if (fail) {
            Raise(ad, [](AdEvents& e) { return e.failedToLoad; }, std::string_view("no ad available"));
        } else {
            Raise(ad, [](AdEvents& e) { return e.loaded; });
        }
    }

    // Runs one show up to the point where the display takes over. A show that fails here raises
    // failedToShow alone, without opening or closed, and still clears the loaded flag.
    void DoShow(AdHandle ad, const std::weak_ptr<Core>& self) {
        AdKind kind;
        std::string slotId;
        AdDisplay* shownOn = nullptr;
        const char* failure = nullptr;
        {
            std::lock_guard lock(mutex);
            auto it = ads.find(ad);
            if (it == ads.end()) return;
            if (!it->second.loaded) failure = "the ad is not loaded";
            else if (settings.failShows) failure = "the ad could not be shown";
            // A shown ad is used up; the next show needs a new load.
            it->second.loaded = false;
            // Copied under the lock because the opening event may destroy the ad before these are
            // used.
            kind = it->second.kind;
            slotId = it->second.slotId;
            shownOn = display;
        }
        if (failure) {
            Raise(ad, [](AdEvents& e) { return e.failedToShow; }, std::string_view(failure));
            return;
        }
        Raise(ad, [](AdEvents& e) { return e.opening; });
        if (!shownOn) {
            Finish(ad, kind, AdOutcome::Watched);
            return;
        }
        // The display may answer from any thread, so the outcome is queued and Finish raises its
        // events on the worker.
        shownOn->Present(kind, slotId, [self, ad, kind](AdOutcome outcome) {
            // The task takes a plain pointer because it sits in the Core's own queue, where a
            // shared_ptr would keep the Core alive through itself.
            if (auto core = self.lock()) core->Post([c = core.get(), ad, kind, outcome] { c->Finish(ad, kind, outcome); });
        });
    }

    // Ends a show that has raised opening. A rewarded ad watched to the end raises earnedReward
    // and then closed; one left early raises closed only.
    void Finish(AdHandle ad, AdKind kind, AdOutcome outcome) {
        if (outcome == AdOutcome::Failed) {
            Raise(ad, [](AdEvents& e) { return e.failedToShow; }, std::string_view("the ad could not be displayed"));
        } else if (outcome == AdOutcome::Watched && kind == AdKind::Rewarded && !settings.noReward) {
            Raise(ad, [](AdEvents& e) { return e.earnedReward; }, settings.reward);
        }
        // Closed follows opening in every case, so whoever muted for the ad unmutes.
        Raise(ad, [](AdEvents& e) { return e.closed; });
    }

    // Never changes after construction, so the worker reads it without the lock; the outage count
    // that goes down is kept apart in failuresLeft.
    const LocalAdSettings settings;
    int failuresLeft;  // of the outage at the start; under mutex
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    bool busy = false;
    bool stopping = false;
    bool isInitialized = false;
    std::unordered_map<AdHandle, Ad> ads;
    AdHandle nextHandle = 1;
    std::vector<AdRequestRecord> requests;
    AdDisplay* display = nullptr;
    // Recursive so that an event can destroy an ad on the worker, which already holds this lock.
    std::recursive_mutex dispatch;
    std::thread::id workerId;
};

LocalAdService::LocalAdService(LocalAdSettings settings) : core_(std::make_shared<Core>(std::move(settings))) {
    // The plain pointer is enough for the worker, since the destructor joins it before core_ is
    // released.
    Core* core = core_.get();
    worker_ = std::thread([core] { core->Run(); });
    std::lock_guard lock(core_->mutex);
    core_->workerId = worker_.get_id();
}

LocalAdService::~LocalAdService() { Shutdown(); }

void LocalAdService::SetDisplay(AdDisplay* display) {
    std::lock_guard lock(core_->mutex);
    core_->display = display;
}

void LocalAdService::Initialize(std::function<void()> onComplete) {
    Core* core = core_.get();
    core_->Post([core, onComplete = std::move(onComplete)] {
        {
            std::lock_guard lock(core->mutex);
            core->isInitialized = true;
        }
        // Called after the lock is released and the flag is set, so the callback can ask
        // initialized() and gets true.
        if (onComplete) onComplete();
    });
}

AdHandle LocalAdService::Create(AdKind kind, std::string_view slotId, AdEvents events) {
    std::lock_guard lock(core_->mutex);
    // Handles count up and are not reused, so a task left over from a destroyed ad cannot reach a
    // newer one.
    const AdHandle handle = core_->nextHandle++;
    core_->ads.emplace(handle, Core::Ad{kind, std::string(slotId), std::move(events)});
    return handle;
}

void LocalAdService::Load(AdHandle ad, const AdRequest& request) {
    {
        std::lock_guard lock(core_->mutex);
        auto it = core_->ads.find(ad);
        if (it == core_->ads.end()) return;
        // Recorded when asked for, before the outcome is known, so failed loads are listed too.
        core_->requests.push_back({ad, it->second.kind, it->second.slotId, request});
    }
    Core* core = core_.get();
    core_->Post([core, ad] { core->DoLoad(ad); });
}

bool LocalAdService::IsLoaded(AdHandle ad) const {
    std::lock_guard lock(core_->mutex);
    auto it = core_->ads.find(ad);
    return it != core_->ads.end() && it->second.loaded;
}

void LocalAdService::Show(AdHandle ad) {
    Core* core = core_.get();
    std::weak_ptr<Core> self = core_;
    core_->Post([core, ad, self] { core->DoShow(ad, self); });
}

void LocalAdService::Destroy(AdHandle ad) {
    // Waits for a running event, then removes the ad; tasks still queued for it find no entry and
    // raise nothing.
    std::lock_guard dispatching(core_->dispatch);
    std::lock_guard lock(core_->mutex);
    core_->ads.erase(ad);
}

void LocalAdService::WaitIdle() {
    std::unique_lock lock(core_->mutex);
    // An ad on display counts as no work here: its Finish is queued only once the display calls
    // done.
    core_->idle.wait(lock, [this] { return core_->stopping || (core_->tasks.empty() && !core_->busy); });
}

void LocalAdService::Shutdown() {
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
        core_->tasks.clear();
    }
    core_->wake.notify_all();
    // The joinable check lets the destructor call this again after an explicit Shutdown.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

std::vector<AdRequestRecord> LocalAdService::requests() const {
    std::lock_guard lock(core_->mutex);
    return core_->requests;
}

bool LocalAdService::initialized() const {
    std::lock_guard lock(core_->mutex);
    return core_->isInitialized;
}

std::thread::id LocalAdService::workerId() const {
    std::lock_guard lock(core_->mutex);
    return core_->workerId;
}

}  // namespace zuli::services
