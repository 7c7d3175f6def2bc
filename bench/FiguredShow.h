#pragma once
// A show whose figures carry equipment, written as a drill file for the
// benchmarks of the 3D view: three musicians with trumpets to each guard
// with a flag held in its pose. The file is written by a process of its
// own, so the builder's lists (and the memory they leave behind) never meet
// the window's.

#include "LargeProduction.h"
#include "RealShow.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "motion/CEInstrumentPose.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/Gui.h"

#include <wx/string.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace benchsupport
{
// Where the performers stand: spread over the field like a real show, or
// the plain rows of `BuildProduction`.
enum class FiguredDots
{
    kRealShow,
    kRows
};

inline void WriteFiguredShow(const wxString& path, const ProductionShape& shape, FiguredDots dots)
{
    constexpr int kTrumpet = 1901;
    constexpr int kFlag = 2005;
    constexpr int kFlagPose = 1711;
    StartToolkit();
    ProductionInfo open;
    ProductionSwap swap(open);
    const auto dress = [](const boost::shared_ptr<Performer>& performer, int number) {
        const bool guard = number % 4 == 0;
        performer->SetModel(guard ? "Sally" : "James");
        performer->AddEquipmentChangeEvent(1, 0, guard ? kFlag : kTrumpet);
        if (guard)
            performer->AddCountEvent(1, 0, new CEInstrumentPose(kFlagPose, 0.0f, wxString(), true));
    };
    if (dots == FiguredDots::kRealShow)
        BuildRealShow(shape, dress);
    else
        BuildProduction(shape, dress);
    swap.GetShowInfo().AddSegment(ProductionSegment());
    std::ostringstream out;
    DrillFile::Write(out, swap.GetShowInfo(), path, GetGui()->GetCanvas(), GetGui()->GetBullPen());
    std::ofstream(std::string(path.utf8_str()), std::ios::binary) << out.str();
}

// The show written at `path` by a child process; the benchmark ends when it
// could not be written.
inline wxString WriteFiguredShowApart(const wxString& path, const ProductionShape& shape, FiguredDots dots)
{
    const pid_t child = fork();
    if (child == 0)
    {
        WriteFiguredShow(path, shape, dots);
        std::_Exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        std::fprintf(stderr, "bench: the show was not written\n");
        std::exit(2);
    }
    return path;
}
} // namespace benchsupport
