/*
 * Fits images to the side lengths GL textures need and makes sure the toolkit can read the common
 * formats.
 */
#include "core/ImageFile.h"

#include "core/Vector.h"

void ImageFile::EnsureHandlers()
{
    // One missing handler of these three is enough to register the whole set.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG) || !wxImage::FindHandler(wxBITMAP_TYPE_JPEG) ||
        !wxImage::FindHandler(wxBITMAP_TYPE_TGA))
        wxInitAllImageHandlers();
}

namespace
{
int PowerOfTwoAtLeast(int size)
{
    int p = 2;
    // The result runs from 2 to 2048: 1 gives 2, 256 stays 256, 300 gives 512.
    while (p < size && p < ImageFile::kLargestTextureSide)
        p *= 2;
    return p;
}
} // namespace

void ImageFile::SizeForGL(wxImage& image, VECTOR2& extent)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width > kLargestTextureSide || height > kLargestTextureSide)
    {
        image.Rescale(kLargestTextureSide, kLargestTextureSide, wxIMAGE_QUALITY_HIGH);
        extent = VECTOR2(1.0f, 1.0f);
        return;
    }
    if (width <= 0 || height <= 0)
    {
        extent = VECTOR2(0.0f, 0.0f);
        return;
    }
    const int newWidth = PowerOfTwoAtLeast(width);
    const int newHeight = width == height ? newWidth : PowerOfTwoAtLeast(height);
    // The picture stays in the corner at (0, 0), which the extent is measured from. 300 x 200
    // becomes 512 x 256 with an extent of about (0.59, 0.78).
    if (newWidth != width || newHeight != height)
        image.Resize(wxSize(newWidth, newHeight), wxPoint(0, 0));
    extent = VECTOR2(static_cast<float>(width) / static_cast<float>(newWidth),
                     static_cast<float>(height) / static_cast<float>(newHeight));
}
