#pragma once
// The drill package of a generated production, written once per shape, and
// the floor of reading it: RapidJSON's own parse of its production document
// in memory.

#include "BenchTempFolder.h"
#include "LargeProduction.h"
#include "files/DrlxPackageWriter.h"
#include "files/ProductionSwap.h"
#include "motion/CEAnimation.h"
#include "performers/Performer.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <string>
#include <vector>

namespace benchsupport
{
class SilentProgress : public ProgressSink
{
public:
    bool Update(int, const wxString&) override { return true; }
};

inline SilentProgress& Sink()
{
    static SilentProgress sink;
    return sink;
}

inline const wxString& Folder()
{
    static const wxString folder = wxString::FromUTF8(BenchTempFolder::Path());
    return folder;
}

// Builds the production into the lists a swap installed.
inline void Build(const ProductionShape& shape, ProductionInfo& show)
{
    BuildProduction(shape, [&shape](const boost::shared_ptr<Performer>& performer, int number) {
        performer->AddCountEvent(1 + number % shape.sets, 2, new CEAnimation(0.0f, "Horn Up"));
    });
    ProductionSegment segment;
    segment.SetTitle("Large");
    show.AddSegment(segment);
}

inline std::string ReadProduction(const wxString& package)
{
    wxFFileInputStream file(package, "rb");
    wxZipInputStream zip(file);
    std::string bytes;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        if (entry->GetName(wxPATH_UNIX) != "productions/Large.json")
            continue;
        char buffer[65536];
        while (size_t n = zip.Read(buffer, sizeof buffer).LastRead())
            bytes.append(buffer, n);
    }
    return bytes;
}

struct Package
{
    wxString path;
    std::string production;
};

// Written from a production built beside the open one and dropped after.
inline Package MakePackage(const ProductionShape& shape)
{
    Package package;
    package.path = Folder() + "/" + ShapeName(shape) + ".drlx";
    ProductionInfo open;
    ProductionSwap swap(open);
    Build(shape, swap.GetShowInfo());
    DrlxPackageWriter writer(swap.GetShowInfo(), Sink());
    writer.Write(package.path, 1, shape.sets);
    package.production = ReadProduction(package.path);
    return package;
}

inline const Package& PackageOf(const ProductionShape& shape)
{
    // The swap reaches the field scene, which needs the toolkit.
    StartToolkit();
    return MadeOncePerShape(shape, &MakePackage);
}

// RapidJSON's own parse of the package's document in memory.
class ParseFloor
{
public:
    explicit ParseFloor(const Package& package)
        : _package(package), _block(3 * package.production.size() + (1 << 20), 1),
          _values(_block.data(), _block.size())
    {
    }

    void Parse()
    {
        {
            rapidjson::Document document(&_values);
            document.Parse(_package.production.c_str(), _package.production.size());
            benchmark::DoNotOptimize(document.IsObject());
        }
        _values.Clear();
    }

private:
    const Package& _package;
    // The values go into one block touched beforehand: the floor pays no page
    // faults, whatever the heap did before (a parse into fresh memory costs up
    // to twice as much on some machines).
    std::vector<char> _block;
    rapidjson::MemoryPoolAllocator<> _values;
};

} // namespace benchsupport
