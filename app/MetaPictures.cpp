/*
 * Opens the attendance and ranking popups over the lobby with data from the game server. Each
 * opener first checks through SignedIn that there is a server and a signed-in user; the ranking
 * then seeds an embedded server, requests the ranks and shows its popup from the reply callback.
 */
#include "app/MetaPictures.h"

#include "app/AppSession.h"
#include "app/RankingSeed.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/meta/attendance/Popup_Attendance.h"
#include "game/meta/ranking/Popup_Rank.h"
#include "game/online/account/AccountManager.h"
#include "game/online/web/WebRequest.h"

namespace zuli::app {

namespace {

// Also the rank that SeedRanking looks up to decide whether the week is already filled.
constexpr int kSeededPlayers = 30;

// Writes a reason only when the caller passed an error string, so error may be null.
bool SignedIn(AppSession& session, std::string* error) {
    if (session.online && !session.online->offline() && session.user && session.user->signedIn()) return true;
    if (error) *error = "it needs the game server and a signed-in user";
    return false;
}

// As the lobby's ranking button: ranks 1 to 20, then the popup; the record tab on request.
bool OpenRanking(AppSession& session, bool record, std::string* error) {
    if (!SignedIn(session, error)) return false;
    // Made-up players go only into this program's own server, never into one named by --server.
    if (session.online->server() &&
        !SeedRanking(session.online->url(), WebRequest::Instance().sessionKey, kSeededPlayers, error))
        return false;
    // A true result means only that the request was made: the popup opens in the callback, and if
    // it cannot be shown nothing is reported. The flag is captured by value so the callback does
    // not depend on this call's locals.
    AccountManager::Instance().RankDatatoServer(
        1, 20,
        [record] {
            auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Rank>(PopupType::Rank, true, true);
            if (!popup) return;
            popup->SetWorldRankData();
            if (record) popup->ClickMyRank();
        },
        {});
    return true;
}

}  // namespace

bool OpenAttendancePicture(AppSession& session, std::string* error) {
    if (!SignedIn(session, error)) return false;
    auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Attendance>(PopupType::Attendance, true, true);
    if (!popup) {
        if (error) *error = "the attendance calendar did not open";
        return false;
    }
    popup->Set();
    return true;
}

bool OpenRankingPicture(AppSession& session, std::string* error) { return OpenRanking(session, false, error); }
bool OpenRecordPicture(AppSession& session, std::string* error) { return OpenRanking(session, true, error); }

}  // namespace zuli::app
