#pragma once
// The drill file of the biggest real show printed (RealShow.h: 190 labelled
// performers over 38 sets, forms over the whole field, stacked dots every
// fourth set), made once per run, for benchmarks that open it as a user
// does; the file is written by whoever uses it.

#include "BenchTempFolder.h"
#include "DrillFloor.h"
#include "RealShow.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/Gui.h"

#include <wx/string.h>

#include <sstream>

namespace benchsupport
{
inline const Drill& RealShow190Drill()
{
    static const Drill drill = [] {
        // The swap reaches the field scene, which needs the toolkit.
        StartToolkit();
        Drill made;
        made.path = wxString::FromUTF8(BenchTempFolder::Path() + "/real-" + ShapeName(kRealShow190Shape) + ".drl");
        ProductionInfo open;
        ProductionSwap swap(open);
        BuildRealShow(kRealShow190Shape, [](const boost::shared_ptr<Performer>&, int) {});
        swap.GetShowInfo().AddSegment(ProductionSegment());
        std::ostringstream out;
        DrillFile::Write(out, swap.GetShowInfo(), made.path, GetGui()->GetCanvas(), GetGui()->GetBullPen());
        made.bytes = out.str();
        return made;
    }();
    return drill;
}
} // namespace benchsupport
