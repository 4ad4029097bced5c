#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zuli::app {

class AppSession;

// A screen that `--screen NAME` shows on a picture (with --screenshot): how to open it in a
// session that has started, signed in and stands in the lobby with the server's save.
struct ScreenPicture {
    std::string_view name;
    // Opens the screen (or the popup over the lobby); false with the reason in error.
    bool (*open)(AppSession& session, std::string* error);
};

std::span<const ScreenPicture> ScreenPictures();
// Nothing for a name not in the list.
const ScreenPicture* FindScreenPicture(std::string_view name);
// The names, space-separated, for messages and the usage text.
std::string ScreenPictureNames();

}  // namespace zuli::app
