#pragma once

#include <string>

#include "app/AppOptions.h"

namespace zuli::app {

class AppSession;

// Fixed frames stepped before a screenshot, so bundles, layout and particles have settled.
inline constexpr int kScreenshotFrames = 90;
// With --run: the count-in and a few seconds of the run under way.
inline constexpr int kRunScreenshotFrames = 480;
// ...and then at most this many more, until a missile warning is on show.
inline constexpr int kRunScreenshotWaitFrames = 3600;

// Steps an opened session to the picture without a moment: the settled frame (in a run, one
// with a missile warning on show).
void StepToDefaultPicture(AppSession& session, const AppOptions& options);
// Steps a session with a run to the moment --moment names (calm, warning, result, scenery0..2),
// from the run's start at fixed frames without drawing; false with the reason in error.
bool StepToMoment(AppSession& session, const AppOptions& options, std::string* error);

}  // namespace zuli::app
