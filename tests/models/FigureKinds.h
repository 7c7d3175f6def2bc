#pragma once
// The two kinds loaded once from the generated files for the tests of a
// program (their core models are only read by the tests), unscaled.

#include "models/ModelGroup.h"

#include <memory>

namespace testsupport
{
inline ModelGroup& LoadedKind(bool james)
{
    static std::unique_ptr<ModelGroup> kinds[2];
    std::unique_ptr<ModelGroup>& kind = kinds[james ? 0 : 1];
    if (!kind)
    {
        kind = std::make_unique<ModelGroup>(james ? "James" : "Sally");
        kind->LoadModelFiles(james ? "Male01" : "Sally");
    }
    return *kind;
}
} // namespace testsupport
