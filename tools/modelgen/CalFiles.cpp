#include "CalFiles.h"

#include <cmath>

namespace modelgen
{
float CalFiles::Snap(float value)
{
    // Four decimals are finer than any shape or motion needs and keep the
    // text the same whatever rounding the arithmetic before took.
    const float snapped = std::round(value * 10000.0f) / 10000.0f;
    return std::fabs(snapped) < 1e-5f ? 0.0f : snapped;
}

CalVector CalFiles::Vector(const Vec3& v)
{
    return CalVector(Snap(v.x), Snap(v.y), Snap(v.z));
}

CalQuaternion CalFiles::Rotation(const Quat& textbook)
{
    Quat q = Normalized(textbook);
    // One sign for the same turn, so equal poses write equal text.
    if (q.w < 0.0f)
        q = {-q.x, -q.y, -q.z, -q.w};
    const Quat written = q.Conjugate();
    return CalQuaternion(Snap(written.x), Snap(written.y), Snap(written.z), Snap(written.w));
}

bool CalFiles::Ready(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return !error;
}
} // namespace modelgen
