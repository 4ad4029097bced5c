#pragma once

#include <functional>

#include "app/AppSession.h"
#include "game/data/TableManager.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/account/AccountManager.h"

namespace zuli::app {

// A player whose day's attendance is open finds the calendar over the lobby on arrival, and
// opening it claims the day. Tests about the lobby's other parts let the claim land and close
// the calendar first, as the player would. False when the calendar was up but the claim never landed.
inline bool CloseArrivalCalendar(AppSession& session, int limit = 600) {
    UIPopupManager& popups = UIPopupManager::Instance();
    if (!popups.IsShow(PopupType::Attendance)) return true;
    int i = 0;
    for (; i < limit && AccountManager::Instance().IsTodayAttendance(); ++i) session.Frame(GameLoop::kFixedFrameTime);
    // The coins of the claim fly into the counter before it shows them.
    for (int j = 0; j < 120; ++j) session.Frame(GameLoop::kFixedFrameTime);
    popups.HidePopup(PopupType::Attendance, true);
    for (int j = 0; j < 10; ++j) session.Frame(GameLoop::kFixedFrameTime);
    return !AccountManager::Instance().IsTodayAttendance();
}

// What a new user's arrival claims: the calendar's first day, paid in coins.
inline int64_t FirstDayAttendanceCoins(const TableManager& tables) {
    return tables.attendanceList.Data.empty() ? 0 : tables.attendanceList.Data.begin()->second.item_value;
}

}  // namespace zuli::app
