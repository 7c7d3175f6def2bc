#pragma once
// Starts the toolkit once for a benchmark program (fonts, images and GL need
// its display), with logging off so that log lines do not enter the timings.
// Without a display the program says so and stops: nothing it measures could
// run.

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

namespace benchsupport
{
inline void StartToolkit()
{
    static const bool started = [] {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp());
        if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit())
        {
            std::fprintf(stderr, "bench: the toolkit cannot start (is there a display? run under xvfb-run)\n");
            std::exit(2);
        }
        wxLog::EnableLogging(false);
        return true;
    }();
    (void)started;
}
} // namespace benchsupport
