/*
 * Gives the signed-in user a fixed sample collection and opens the collection popup on a chosen
 * tab. The sample is written directly to the in-process server's storage, so the save is loaded
 * again before the popup is shown. That wait steps the session from inside the call, so frames
 * pass before it returns.
 */
#include "app/CollectionPicture.h"

#include <ctime>
#include <memory>

#include "app/AppSession.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/meta/collection/Popup_Collection.h"
#include "game/online/account/AccountManager.h"
#include "server/GameServer.h"
#include "server/storage/ItemStore.h"
#include "server/storage/Storage.h"
#include "server/storage/TreasureStore.h"

namespace zuli::app {

namespace {

// count is the total the user should end up with, not the amount to add.
struct Grant {
    int32_t id;
    int64_t count;
};
constexpr Grant kCostumes[] = {{3, 1}, {7, 1}, {11, 1}};
constexpr Grant kFriends[] = {{1, 12}, {2, 4}, {4, 9}};
constexpr Grant kPieces[] = {{201, 5}, {202, 2}, {205, 6}};
constexpr int32_t kCompleted[] = {203};

// An id that is not in the list counts as 0, so a first grant adds the full count.
int64_t CountOf(const server::ItemStore::Counts& counts, int32_t id) {
    for (const auto& [at, count] : counts)
        if (at == id) return count;
    return 0;
}

// Frames until the save has been loaded again; false when it never answered.
bool ReloadSave(AppSession& session) {
    // Shared with both callbacks, because an answer may come after the loop below has given up and
    // this function has returned. 0 means waiting, 1 loaded, 2 failed.
    auto done = std::make_shared<int>(0);
    AccountManager::Instance().LoadUserDataToServer([done] { *done = 1; }, [done] { *done = 2; });
    for (int i = 0; i < 1200 && *done == 0; ++i) session.Frame(GameLoop::kFixedFrameTime);
    return *done == 1;
}

}  // namespace

bool GrantCollectionSample(AppSession& session, std::string* error) {
    server::GameServer* server = session.online ? session.online->server() : nullptr;
    const std::string uid = AccountManager::Instance().UserData.uid;
    if (!server || uid.empty()) {
        if (error) *error = "the collection's picture needs the in-process server and a signed-in user";
        return false;
    }
    try {
        auto tx = server->database().Begin(server::TxKind::Write);
        // The counts are set, not added, so taking the picture again shows the same.
        const server::ItemStore::Counts items = server::ItemStore::Items(*tx, uid);
        const server::ItemStore::Counts friends = server::ItemStore::Friends(*tx, uid);
        // Adds the difference to the wanted total: a count of 5 with 2 owned adds 3, and with 6
        // owned it adds -1.
        for (const Grant& g : kCostumes) server::ItemStore::AddItem(*tx, uid, g.id, g.count - CountOf(items, g.id));
        for (const Grant& g : kPieces) server::ItemStore::AddItem(*tx, uid, g.id, g.count - CountOf(items, g.id));
        for (const Grant& g : kFriends)
            server::ItemStore::AddFriend(*tx, uid, g.id, g.count - CountOf(friends, g.id));
        for (int32_t id : kCompleted) server::TreasureStore::Complete(*tx, uid, id, std::time(nullptr));
        // Everything above goes into one transaction; an exception on the way skips this commit
        // and is reported through error.
        tx->Commit();
    } catch (const std::exception& e) {
        if (error) *error = std::string("granting the collection: ") + e.what();
        return false;
    }
    // The grants are already committed here, so a failed reload returns false but leaves them on
    // the server.
    if (!ReloadSave(session)) {
        if (error) *error = "the save did not load again";
        return false;
    }
    return true;
}

bool OpenCollectionPicture(AppSession& session, eCollectionType tab, std::string* error) {
    if (!GrantCollectionSample(session, error)) return false;
    auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Collection>(PopupType::Collection, true, false);
    if (!popup) {
        if (error) *error = "the collection popup could not be made";
        return false;
    }
    // Called whichever tab is asked for; the other two tabs are then switched to from this one.
    popup->SetSubMarine();
    if (tab == eCollectionType::Friend) popup->SetFriend();
    else if (tab == eCollectionType::Treasure) popup->SetTreasure();
    return true;
}

// These wrappers fix the tab, so all three share one signature of session and error.
bool OpenCollection(AppSession& s, std::string* e) { return OpenCollectionPicture(s, eCollectionType::SubMarine, e); }
bool OpenCollectionFriends(AppSession& s, std::string* e) { return OpenCollectionPicture(s, eCollectionType::Friend, e); }
bool OpenCollectionTreasures(AppSession& s, std::string* e) {
    return OpenCollectionPicture(s, eCollectionType::Treasure, e);
}

}  // namespace zuli::app
