#pragma once
// The drill file and the drill package of a production shaped like a real
// show (RealShow.h: labelled sections, forms over the field, stacked dots
// every fourth set), each written once per shape, for the benchmarks that
// open what drill writers open. Their floors are the house ones
// (DrillFloor.h, PackageFloor.h).

#include "BenchTempFolder.h"
#include "DrillFloor.h"
#include "PackageFloor.h"
#include "RealShow.h"
#include "files/DrillFile.h"
#include "files/DrlxPackageWriter.h"
#include "files/ProductionSwap.h"
#include "motion/CEAnimation.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/PerformerList.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/Gui.h"

#include <sstream>
#include <string>

namespace benchsupport
{
// The biggest ensemble measured, in a short show (7 sets) and a full one.
constexpr ProductionShape kRealShow358ShortShape{358, 7, 6 * 32};

inline std::string RealShowName(const ProductionShape& shape)
{
    return "real-" + ShapeName(shape);
}

// The real show's sets and performers, with a count event every few sets
// and a group, as a written show has.
inline void BuildRealShowToOpen(const ProductionShape& shape)
{
    BuildRealShow(shape, [&shape](const boost::shared_ptr<Performer>& performer, int number) {
        for (int s = 1 + number % 10; s < shape.sets; s += 10)
            performer->AddCountEvent(s, 4, new CEMarchingTechnique(MarchingStyle::crab));
        performer->AddCountEvent(1 + number % shape.sets, 2, new CEAnimation(0.0f, "Horn Up"));
    });
    PerformerListSingleton::GetInstance()->AddNamesToGroup({"1", "2", "3", "4"}, "Front");
}

inline Drill MakeRealShowDrill(const ProductionShape& shape)
{
    StartToolkit();
    Drill drill;
    drill.path = wxString::FromUTF8(BenchTempFolder::Path() + "/" + RealShowName(shape) + ".drl");
    ProductionInfo open;
    ProductionSwap swap(open);
    BuildRealShowToOpen(shape);
    swap.GetShowInfo().AddSegment(ProductionSegment());
    std::ostringstream out;
    DrillFile::Write(out, swap.GetShowInfo(), drill.path, GetGui()->GetCanvas(), GetGui()->GetBullPen());
    drill.bytes = out.str();
    return drill;
}

// Its production is named "Large", where the package floor reads it.
inline Package MakeRealShowPackage(const ProductionShape& shape)
{
    StartToolkit();
    Package package;
    package.path = Folder() + "/" + RealShowName(shape) + ".drlx";
    ProductionInfo open;
    ProductionSwap swap(open);
    BuildRealShowToOpen(shape);
    ProductionSegment segment;
    segment.SetTitle("Large");
    swap.GetShowInfo().AddSegment(segment);
    DrlxPackageWriter writer(swap.GetShowInfo(), Sink());
    writer.Write(package.path, 1, shape.sets);
    package.production = ReadProduction(package.path);
    return package;
}

inline const Drill& RealShowDrillOf(const ProductionShape& shape)
{
    return MadeOncePerShape(shape, &MakeRealShowDrill);
}

inline const Package& RealShowPackageOf(const ProductionShape& shape)
{
    return MadeOncePerShape(shape, &MakeRealShowPackage);
}
} // namespace benchsupport
