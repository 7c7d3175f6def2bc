#pragma once
// Starts the toolkit once for a benchmark program (fonts, images and GL need
// its display), with logging off so that log lines do not enter the timings.

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace benchsupport
{
inline void StartToolkit()
{
    static const bool started = [] {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp());
        wxEntryStart(argc, argv);
        wxTheApp->CallOnInit();
        wxLog::EnableLogging(false);
        return true;
    }();
    (void)started;
}
} // namespace benchsupport
