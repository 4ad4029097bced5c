/*
 * Checks which events the local ad service reports, in what order and on which thread. The service
 * does its work on a worker thread, so a test makes its calls, waits with WaitIdle and only then
 * reads what EventLog has collected. With no display set, the service carries an ad through to its
 * end by itself. With a HeldDisplay the ad stays open until the test ends it, which lets a test
 * look at the time in between or end the ad after a destroy or a shutdown.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/ads/LocalAdService.h"

namespace zuli::services {
namespace {

// Events of one ad as names, with the thread each came on.
struct EventLog {
    // Guards the lists below, which are filled on the worker thread. The tests read them without
    // the lock, once the service is idle or has been shut down.
    std::mutex mutex;
    std::vector<std::string> names;
    // Has one entry for each name, at the same index.
    std::vector<std::thread::id> threads;
    std::vector<AdReward> rewards;

    void Add(std::string name) {
        std::lock_guard lock(mutex);
        names.push_back(std::move(name));
        threads.push_back(std::this_thread::get_id());
    }
    // Each callback captures this log, so the log has to live for as long as an event can still
    // arrive.
    AdEvents Events() {
        AdEvents e;
        e.loaded = [this] { Add("loaded"); };
        e.failedToLoad = [this](std::string_view) { Add("failedToLoad"); };
        e.failedToShow = [this](std::string_view) { Add("failedToShow"); };
        e.opening = [this] { Add("opening"); };
        e.closed = [this] { Add("closed"); };
        e.earnedReward = [this](const AdReward& r) {
            {
                // The lock is held only in this inner block, because Add takes the same mutex and
                // std::mutex cannot be locked twice by one thread. The reward is stored before its
                // "earned" name.
                std::lock_guard lock(mutex);
                rewards.push_back(r);
            }
            Add("earned");
        };
        return e;
    }
};

// A screen that keeps each presented ad open until the test ends it.
struct HeldDisplay : AdDisplay {
    std::mutex mutex;
    std::vector<std::pair<AdKind, std::string>> shown;
    std::vector<std::function<void(AdOutcome)>> pending;
    // Returns without calling done, so the ad counts as still on screen. The slot id is copied,
    // since a string_view does not own its text.
    void Present(AdKind kind, std::string_view slotId, std::function<void(AdOutcome)> done) override {
        std::lock_guard lock(mutex);
        shown.emplace_back(kind, std::string(slotId));
        pending.push_back(std::move(done));
    }
    // Ends the ad presented last. One has to be pending, because back() on an empty vector is
    // undefined.
    void End(AdOutcome outcome) {
        std::function<void(AdOutcome)> done;
        {
            std::lock_guard lock(mutex);
            done = std::move(pending.back());
            pending.pop_back();
        }
        // Called after the lock is released, so that the display's mutex is not held while the
        // service handles the outcome.
        done(outcome);
    }
};

// Built in one place so that a test can compare the recorded extras with what it sent.
AdRequest Npa() { return AdRequest{{{"npa", "1"}}}; }

TEST(LocalAdServiceTest, InitialisationAndEveryEventComeOnTheWorkerThread) {
    LocalAdService service;
    std::thread::id completedOn;
    // completedOn is written on the worker and read only after WaitIdle, so it needs no lock.
    service.Initialize([&] { completedOn = std::this_thread::get_id(); });
    EventLog log;
    const AdHandle ad = service.Create(AdKind::Rewarded, "slot-a", log.Events());
    service.Load(ad, Npa());
    service.WaitIdle();
    EXPECT_TRUE(service.initialized());
    EXPECT_TRUE(service.IsLoaded(ad));
    service.Show(ad);
    service.WaitIdle();

    EXPECT_EQ(completedOn, service.workerId());
    EXPECT_NE(service.workerId(), std::this_thread::get_id());
    // No display is set, so a single Show runs from opening to closed.
    EXPECT_EQ(log.names, (std::vector<std::string>{"loaded", "opening", "earned", "closed"}));
    for (std::thread::id id : log.threads) EXPECT_EQ(id, service.workerId());
    EXPECT_FALSE(service.IsLoaded(ad)) << "a shown ad is used up";
}

TEST(LocalAdServiceTest, SettingsShapeWhatALoadAndAShowReport) {
    struct Case {
        const char* what;
        LocalAdSettings settings;
        AdKind kind;
        std::vector<std::string> events;
    };
    // Each list is the complete sequence, so an extra event fails too. After a failed load the
    // test still calls Show, which is why "no fill" ends with failedToShow. When the show itself
    // fails there is neither opening nor closed.
    const Case cases[] = {
        {"a normal rewarded ad", {}, AdKind::Rewarded, {"loaded", "opening", "earned", "closed"}},
        {"an interstitial never rewards", {}, AdKind::Interstitial, {"loaded", "opening", "closed"}},
        {"no fill", {.failLoads = true}, AdKind::Rewarded, {"failedToLoad", "failedToShow"}},
        {"watched without reward", {.noReward = true}, AdKind::Rewarded, {"loaded", "opening", "closed"}},
        {"show fails", {.failShows = true}, AdKind::Rewarded, {"loaded", "failedToShow"}},
    };
    for (const Case& c : cases) {
        LocalAdService service(c.settings);
        EventLog log;
        const AdHandle ad = service.Create(c.kind, "slot", log.Events());
        // Show follows at once, without a wait for the load. The expected lists therefore also
        // hold the service to handling calls in the order they were made.
        service.Load(ad, Npa());
        service.Show(ad);
        service.WaitIdle();
        EXPECT_EQ(log.names, c.events) << c.what;
    }
}

TEST(LocalAdServiceTest, TheDisplayDecidesWhetherTheRewardIsEarned) {
    struct Case {
        AdOutcome outcome;
        std::vector<std::string> events;
    };
    // An ad that fails once it is open still reports closed, after failedToShow. This differs from
    // the failShows setting above, where the ad never opens.
    const Case cases[] = {
        {AdOutcome::Watched, {"loaded", "opening", "earned", "closed"}},
        {AdOutcome::ClosedEarly, {"loaded", "opening", "closed"}},
        {AdOutcome::Failed, {"loaded", "opening", "failedToShow", "closed"}},
    };
    for (const Case& c : cases) {
        LocalAdService service({.reward = {"coin", 50}});
        HeldDisplay display;
        service.SetDisplay(&display);
        EventLog log;
        const AdHandle ad = service.Create(AdKind::Rewarded, "slot-b", log.Events());
        service.Load(ad, Npa());
        service.Show(ad);
        // An ad that is still on screen does not keep the service busy, so this returns while the
        // display holds it.
        service.WaitIdle();
        ASSERT_EQ(display.shown.size(), 1u);
        EXPECT_EQ(display.shown[0].second, "slot-b");
        EXPECT_EQ(log.names, (std::vector<std::string>{"loaded", "opening"})) << "nothing more while it is shown";
        // Runs on the test's thread, so a second wait is needed before the remaining events are
        // read.
        display.End(c.outcome);
        service.WaitIdle();
        EXPECT_EQ(log.names, c.events);
        if (c.outcome == AdOutcome::Watched) {
            ASSERT_EQ(log.rewards.size(), 1u);
            EXPECT_EQ(log.rewards[0].type, "coin");
            EXPECT_EQ(log.rewards[0].amount, 50);
        }
    }
}

// Records come in the order of the loads and keep slot, kind and extras, so a test can see what
// was asked for each ad.
TEST(LocalAdServiceTest, RequestsAreRecordedWithTheirExtras) {
    LocalAdService service;
    EventLog log;
    const AdHandle a = service.Create(AdKind::Interstitial, "inter", log.Events());
    const AdHandle b = service.Create(AdKind::Rewarded, "reward", log.Events());
    service.Load(a, Npa());
    service.Load(b, AdRequest{{{"npa", "1"}, {"max_ad_content_rating", "G"}}});
    service.WaitIdle();
    const std::vector<AdRequestRecord> requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].slotId, "inter");
    EXPECT_EQ(requests[0].kind, AdKind::Interstitial);
    EXPECT_EQ(requests[0].request.extras, Npa().extras);
    EXPECT_EQ(requests[1].slotId, "reward");
    EXPECT_EQ(requests[1].request.extras.size(), 2u);
}

TEST(LocalAdServiceTest, ADestroyedAdReportsNothingMore) {
    LocalAdService service;
    HeldDisplay display;
    service.SetDisplay(&display);
    EventLog log;
    const AdHandle ad = service.Create(AdKind::Rewarded, "slot", log.Events());
    service.Load(ad, Npa());
    service.Show(ad);
    service.WaitIdle();
    // The ad is destroyed while it is on screen. The display's late answer, and the load and show
    // on the old handle after it, must all leave the log as it was.
    service.Destroy(ad);
    display.End(AdOutcome::Watched);
    service.Load(ad, Npa());
    service.Show(ad);
    service.WaitIdle();
    EXPECT_EQ(log.names, (std::vector<std::string>{"loaded", "opening"}));
    EXPECT_FALSE(service.IsLoaded(ad));
    // The one record is from the load before Destroy.
    EXPECT_EQ(service.requests().size(), 1u) << "a load of a destroyed ad is not taken";
}

// The display and the log are declared outside the block, so they outlive the service. The
// callback held by the display is then called when the service no longer exists, so it must not
// reach into it.
TEST(LocalAdServiceTest, ADisplayAnsweringAfterShutdownIsIgnored) {
    HeldDisplay display;
    EventLog log;
    {
        LocalAdService service;
        service.SetDisplay(&display);
        const AdHandle ad = service.Create(AdKind::Rewarded, "slot", log.Events());
        service.Load(ad, Npa());
        service.Show(ad);
        service.WaitIdle();
        service.Shutdown();
        // Shutdown may be repeated, and the destructor runs after it as well.
        service.Shutdown();
    }
    display.End(AdOutcome::Watched);
    EXPECT_EQ(log.names, (std::vector<std::string>{"loaded", "opening"}));
}

}  // namespace
}  // namespace zuli::services
