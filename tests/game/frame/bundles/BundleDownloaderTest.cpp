/*
 * Runs the downloader against a local content server and checks what it hands back on success, on
 * failure and on early destruction. A worker fetches while the test thread runs the job queue; the
 * callback is called from that queue, so without RunAll no answer arrives. The queue is declared
 * before the downloader and so outlives it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/JobQueue.h"
#include "game/frame/resources/BundleDownloader.h"
#include "tests/game/frame/bundles/ContentServer.h"

using namespace zuli;

namespace {

// Runs the queue until the answer came; the worker gets the processor while nothing is queued.
std::optional<DownloadResult> Await(engine::JobQueue& jobs, const std::optional<DownloadResult>& answer) {
    // The turn limit makes a lost answer fail the caller's assertion instead of hanging the test.
    // The answer is read by reference, since a job run here fills it in.
    for (int i = 0; i < 10000000 && !answer; ++i) {
        if (jobs.empty()) std::this_thread::yield();
        jobs.RunAll();
    }
    return answer;
}

TEST(BundleDownloaderTest, AnswersOnTheQueueWithTheBodyAndItsProgress) {
    testkit::ContentServer server;
    ASSERT_TRUE(server.running());
    const std::vector<uint8_t> body(300000, 7);
    server.Put("big.bundle", body);
    engine::JobQueue jobs;
    BundleDownloader downloader(jobs);
    std::optional<DownloadResult> answer;
    const auto progress = downloader.Get(server.Url() + "/big.bundle", [&](DownloadResult r) { answer = std::move(r); });
    ASSERT_TRUE(Await(jobs, answer));
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, body);
    EXPECT_EQ(progress->received.load(), body.size());
    EXPECT_EQ(progress->total.load(), body.size());
    EXPECT_EQ(downloader.bytesReceived(), 0u) << "only running downloads count";
}

TEST(BundleDownloaderTest, FailuresSayWhatWentWrong) {
    testkit::ContentServer server;
    ASSERT_TRUE(server.running());
    server.Put("large.bundle", std::vector<uint8_t>(5000, 1));
    const std::pair<std::string, const char*> cases[] = {
        {server.Url() + "/missing.bundle", "HTTP 404"},
        {server.Url() + "/large.bundle", "answer larger than 1000 bytes"},
        {"file:///etc/passwd", "not an http or https address"},
        {"ftp://127.0.0.1/x", "not an http or https address"},
        {"http://127.0.0.1/a b", "not an http or https address"},
        {"http://127.0.0.1:1/closed", "Couldn't connect"},
    };
    engine::JobQueue jobs;
    BundleDownloader downloader(jobs);
    // Below the 5000 bytes of large.bundle, so that file is refused for its size although the
    // server has it.
    downloader.maxBytes = 1000;
    for (const auto& [url, expected] : cases) {
        std::optional<DownloadResult> answer;
        downloader.Get(url, [&](DownloadResult r) { answer = std::move(r); });
        // Holds even for addresses refused without any transfer: the callback does not run from
        // inside Get.
        EXPECT_FALSE(answer) << "answers only come through the queue";
        ASSERT_TRUE(Await(jobs, answer)) << url;
        EXPECT_FALSE(answer->ok) << url;
        EXPECT_TRUE(answer->body.empty()) << url;
        EXPECT_NE(answer->error.find(expected), std::string::npos) << url << ": " << answer->error;
    }
}

TEST(BundleDownloaderTest, AnswersLeftInTheQueueAreDroppedWithTheDownloader) {
    engine::JobQueue jobs;
    bool called = false;
    {
        BundleDownloader downloader(jobs);
        downloader.Get("file:///refused", [&](DownloadResult) { called = true; });
    }
    // The queue still stands here, but its jobs must not call back for a downloader that is gone.
    jobs.RunAll();
    EXPECT_FALSE(called);
}

}  // namespace
