/*
 * Keeps stage results in a JSON file until the server has confirmed them. Book adds an entry to
 * the file and then sends it; a success removes the entry by its request id, a failure leaves it
 * there. BookPending later sends a user's kept entries again, one at a time and under their old
 * ids. The list is not held in memory: each change reads the file, alters the entries and stores
 * them again.
 */
#include "game/online/account/ResultBooking.h"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

using namespace TavorneWebApi;
using Json = nlohmann::ordered_json;

std::string NewRequestId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Four 32-bit words give eight hex digits each, 32 characters in all. The lowest four bits
        // come first, so a word ending in 1f starts with "f1".
        uint32_t word = device();
        for (int n = 0; n < 8; ++n, word >>= 4) id += kHex[word & 15];
    }
    return id;
}

ResultBooking::ResultBooking(std::filesystem::path file) : file_(std::move(file)) {}

std::vector<ResultBooking::Entry> ResultBooking::Pending() const {
    std::vector<Entry> entries;
    std::ifstream in(file_, std::ios::binary);
    // No file is the normal state with nothing waiting, so it sets no error.
    if (!in) return entries;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken text gives a discarded value. That is no array either, so it
    // ends in the branch below.
    const Json j = Json::parse(text.str(), nullptr, false);
    if (!j.is_array()) {
        error_ = file_.string() + ": not a list of unbooked results";
        return entries;
    }
    for (const Json& e : j) {
        // The try sits inside the loop so that one damaged entry does not keep the others from
        // being read.
        try {
            Entry entry;
            entry.uid = e.at("uid").get<std::string>();
            entry.request_id = e.at("request_id").get<std::string>();
            entry.request = wire::FromJson<StageResult_Request>(e.at("request"));
            entries.push_back(std::move(entry));
        } catch (const std::exception& ex) {
            error_ = file_.string() + ": an unbooked result is damaged (" + ex.what() + ")";
        }
    }
    return entries;
}

bool ResultBooking::Store(const std::vector<Entry>& entries) {
    if (entries.empty()) {
        std::error_code ec;
        // The form with an error code does not throw; a file that is already gone is fine.
        std::filesystem::remove(file_, ec);
        return true;
    }
    Json j = Json::array();
    for (const Entry& e : entries)
        j.push_back({{"uid", e.uid}, {"request_id", e.request_id}, {"request", wire::ToJson(e.request)}});
    return engine::WriteFileAtomically(file_, j.dump(1), error_);
}

void ResultBooking::Remove(const std::string& requestId) {
    std::vector<Entry> entries = Pending();
    // Entries are matched by id and not by content, as two runs can have equal results.
    std::erase_if(entries, [&](const Entry& e) { return e.request_id == requestId; });
    Store(entries);
}

void ResultBooking::Book(const std::string& uid, const StageResult_Request& request, Done done) {
    // One booking at a time: a call made while another is out is dropped, and its done is not
    // called.
    if (booking_) return;
    booking_ = true;
    Entry entry{uid, NewRequestId(), request};
    std::vector<Entry> entries = Pending();
    entries.push_back(entry);
    // The entry is stored before it is sent, so a program that ends while waiting for the answer
    // still finds it at the next start.
    Store(entries);  // a failed write still sends: the run is then only as safe as its answer
    Send(std::move(entry),
         [this, done = std::move(done)](bool booked, const StageResult_Response& r) {
             // Cleared before done runs, so that done may book the next result.
             booking_ = false;
             if (done) done(booked, r);
         },
         1.0f);
}

void ResultBooking::Send(Entry entry, Done done, float gapTime) {
    const std::string id = entry.request_id;
    WebApiManager::Instance().StageResult(
        entry.request,
        [this, id, done](const StageResult_Response& response) {
            // The entry leaves the file before done hears of the success; on failure it stays for
            // BookPending.
            Remove(id);
            if (done) done(true, response);
        },
        [done] {
            if (done) done(false, StageResult_Response{});
        },
        id, gapTime);
}

void ResultBooking::BookPending(const std::string& uid, Done done) {
    std::vector<Entry> mine;
    // Results of other users stay in the file until those users log in.
    for (Entry& e : Pending())
        if (e.uid == uid) mine.push_back(std::move(e));
    SendNext(std::move(mine), false, {}, std::move(done));
}

void ResultBooking::SendNext(std::vector<Entry> queue, bool anyBooked, StageResult_Response last, Done done) {
    if (queue.empty()) {
        // Also reached at once when nothing was kept; done then gets false and an empty response.
        if (done) done(anyBooked, last);
        return;
    }
    // The entry is taken out before the rest of the queue moves into the callback.
    Entry next = std::move(queue.front());
    queue.erase(queue.begin());
    // Kept results go one after another with no duplicate window: each has its own request id.
    Send(
        std::move(next),
        [this, queue = std::move(queue), anyBooked, last, done](bool booked, const StageResult_Response& r) mutable {
            // One failure means the server is away again: the rest wait for the next login.
            if (!booked) {
                // If the second of three fails, done gets true with the first one's response, and
                // the second and third are still in the file.
                if (done) done(anyBooked, last);
                return;
            }
            SendNext(std::move(queue), true, r, std::move(done));
        },
        0.0f);
}

}  // namespace zuli
