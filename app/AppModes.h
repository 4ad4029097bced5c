#pragma once

#include <cstdio>

#include "app/AppOptions.h"

namespace zuli::app {

// A headless session without --frames or a replay: ten seconds of the application.
inline constexpr int kHeadlessFrames = 600;

// The ways the program runs; each returns the exit code and reports failures on err.
// The window with the test page (or the gallery), until it closes (or --frames frames).
int RunWindowMode(const AppOptions& options, std::FILE* err);
// The test page (or the gallery) drawn off-screen with the software renderer, written as a PNG.
int RunScreenshotMode(const AppOptions& options, std::FILE* err);
// The application as the window starts it, without window or sound, at a fixed frame time:
// --frames frames (or the replay's, or kHeadlessFrames), then one JSON line of where the
// session stands on out. With --run: whole runs (--runs K of them), one JSON line of totals
// each. A replay starts with its log's seed and settings.
int RunHeadlessMode(const AppOptions& options, std::FILE* out, std::FILE* err);

}  // namespace zuli::app
