#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"

namespace zuli {

// Books finished runs on the server so that none is lost and none is paid twice. A result is
// written to the user data folder with a fresh request id (the server's idempotency key)
// before it is sent, and removed when the server has answered; one whose answer never came
// (server unreachable, stopped, timed out) stays and is sent again, with the same id, after the
// next successful login of the same user. A result the server took but whose answer was lost
// is then answered from the server's record of that id, not paid again.
class ResultBooking {
public:
    struct Entry {
        std::string uid;
        std::string request_id;
        TavorneWebApi::StageResult_Request request;
    };
    // booked: the server answered (its totals in response); otherwise the result was kept.
    using Done = std::function<void(bool booked, const TavorneWebApi::StageResult_Response& response)>;

    explicit ResultBooking(std::filesystem::path file);

    // Keeps the result, then sends it; `done` on the main thread. A second result while one is
    // on its way is a repeated tap and is dropped.
    void Book(const std::string& uid, const TavorneWebApi::StageResult_Request& request, Done done);
    // Sends the results kept for this user, one after another; `done` once all were tried,
    // with the last answer of those booked (booked false when none was).
    void BookPending(const std::string& uid, Done done);

    std::vector<Entry> Pending() const;
    const std::filesystem::path& file() const { return file_; }
    // Why the file could not be read or written, or empty.
    const std::string& lastError() const { return error_; }
    bool booking() const { return booking_; }

private:
    void Send(Entry entry, Done done, float gapTime);
    void Remove(const std::string& requestId);
    bool Store(const std::vector<Entry>& entries);
    void SendNext(std::vector<Entry> queue, bool anyBooked, TavorneWebApi::StageResult_Response last, Done done);

    std::filesystem::path file_;
    mutable std::string error_;
    bool booking_ = false;
};

// A fresh request id: 32 hex digits from the system's random source.
std::string NewRequestId();

}  // namespace zuli
