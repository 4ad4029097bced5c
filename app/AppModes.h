#pragma once

#include <cstdio>

#include "app/AppOptions.h"

namespace zuli::app {

// The ways the program runs; each returns the exit code and reports failures on err.
// The window with the test page (or the gallery), until it closes (or --frames frames).
int RunWindowMode(const AppOptions& options, std::FILE* err);
// The test page (or the gallery) drawn off-screen with the software renderer, written as a PNG.
int RunScreenshotMode(const AppOptions& options, std::FILE* err);
// The application's start without window or sound (a failure is reported on err), then the
// scripted demo scene; prints the demo's one-line summary on out. With --run: whole runs
// (--runs K of them), one JSON line of totals each.
int RunHeadlessMode(const AppOptions& options, std::FILE* out, std::FILE* err);

}  // namespace zuli::app
