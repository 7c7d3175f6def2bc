// The picture decoder's reading of a JPEG file against the JPEG library's own
// reading of it: the size examined is the size the library's header gives,
// and the library never starts more scans, nor walks more coefficients in
// them, than JpegScans counted before decoding. Where the two readings part,
// a picture's scans hide from the bound that keeps its decoder from working
// for seconds. The library reads only until it passes that bound, so each
// input costs at most what the largest picture taken costs.
#include "support/FuzzTarget.h"

#include "core/JpegScans.h"
#include "core/PictureDecoder.h"

#include "../tests/support/JpegLibraryReading.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = fuzzsupport::AsText(data, size);
    if (PictureDecoder::FormatOf(bytes) != PictureDecoder::Format::Jpeg)
        return 0;
    const JpegScans::Work counted = JpegScans::Measure(bytes);
    const testsupport::JpegLibraryReading library =
        testsupport::ReadJpegAsLibrary(bytes, JpegScans::kMaxScans, JpegScans::kMaxCoefficients);
    const std::optional<wxSize> declared = PictureDecoder::DeclaredSize(bytes);
    if (declared && library.header && *declared != wxSize(library.width, library.height))
    {
        std::fprintf(stderr, "fuzz: the size read is %d x %d, the library's %d x %d\n", declared->x, declared->y,
                     library.width, library.height);
        std::abort();
    }
    if (library.scans > counted.scans || library.coefficients > counted.coefficients)
    {
        std::fprintf(stderr, "fuzz: %d scans of %lld coefficients counted; the library read %d of %lld\n",
                     counted.scans, counted.coefficients, library.scans, library.coefficients);
        std::abort();
    }
    return 0;
}
