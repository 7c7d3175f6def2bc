#pragma once
// The material a uniform gives one model region: map 0 holds the colour
// image, map 1 (when present) the shape image whose red channel cuts the
// region's outline. The folder is that of the last image loaded into it.

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

class RegionMaterial
{
public:
    static constexpr int kColourMap = 0;
    static constexpr int kShapeMap = 1;

    struct Map
    {
        wxString fileName;
        wxImage image;
    };

    wxString folder;
    std::vector<Map> maps;
};
