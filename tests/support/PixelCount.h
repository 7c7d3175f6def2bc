#pragma once
// Counting the pixels of a picture (a shot of a window, a rendered stage)
// whose colour passes a test.

#include <wx/image.h>

#include <functional>

namespace testsupport
{
inline int CountPixels(const wxImage& image, const std::function<bool(int r, int g, int b)>& test)
{
    // A shot the display could not give is an image without pixels.
    if (!image.IsOk())
        return 0;
    int count = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        count += test(p[0], p[1], p[2]) ? 1 : 0;
    return count;
}
} // namespace testsupport
