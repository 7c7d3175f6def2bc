// Curve paths (Bezier with its parts, segments and nodes) from a text archive,
// through a shared pointer as a curve motion reads them and by value as the
// older layout does, and from JSON; every path read is then evaluated along
// its length.
#include "core/Bezier.h"
#include "support/FuzzTarget.h"

#include <boost/serialization/shared_ptr.hpp>

namespace
{
void Evaluate(const Bezier& path)
{
    for (float x : {0.0f, 0.25f, 0.5f, 0.999f, 1.0f})
    {
        path.GetPointAt(x);
        path.GetAngleAt(x);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        boost::shared_ptr<Bezier> path;
        archive >> path;
        if (path)
            Evaluate(*path);
    });
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        Bezier path(true);
        archive >> path;
        Evaluate(path);
    });
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        Bezier path(true);
        path.ImportJsonRapid(document);
        Evaluate(path);
    });
    return 0;
}
