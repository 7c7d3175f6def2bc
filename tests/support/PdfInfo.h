#pragma once
// What the system's PDF tools say of a file the program wrote.

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdio>
#include <string>

namespace testsupport
{
inline std::string RunForOutput(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::string();
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    pclose(pipe);
    return text;
}

// The text pdftotext reads on one page (numbered from 1).
inline wxString PdfPageText(const wxString& path, int page)
{
    const std::string number = std::to_string(page);
    return wxString::FromUTF8(RunForOutput("pdftotext -q -f " + number + " -l " + number + " '" +
                                           std::string(path.utf8_str()) + "' - 2>/dev/null"));
}

// The share of a page's pixels, rendered by pdftoppm at 40 dots an inch into
// the PNG file `png`, that differ from the page's top left pixel (its paper):
// 0 for a blank page, -1 when nothing was rendered.
inline double PdfPageInk(const wxString& path, int page, const wxString& png)
{
    const std::string number = std::to_string(page);
    wxString prefix = png;
    prefix.EndsWith(".png", &prefix);
    wxRemoveFile(png);
    RunForOutput("pdftoppm -q -png -r 40 -singlefile -f " + number + " -l " + number + " '" +
                 std::string(path.utf8_str()) + "' '" + std::string(prefix.utf8_str()) + "' 2>&1");
    wxImage image;
    if (!wxFileExists(png) || !image.LoadFile(png, wxBITMAP_TYPE_PNG) || !image.IsOk())
        return -1.0;
    const unsigned char* pixels = image.GetData();
    const long count = static_cast<long>(image.GetWidth()) * image.GetHeight();
    long inked = 0;
    for (long at = 0; at < count; ++at)
        if (pixels[3 * at] != pixels[0] || pixels[3 * at + 1] != pixels[1] || pixels[3 * at + 2] != pixels[2])
            ++inked;
    return static_cast<double>(inked) / static_cast<double>(count);
}

// The number of pages pdfinfo reads in the file; -1 when it reads none.
inline int PdfPageCount(const wxString& path)
{
    const std::string text = RunForOutput("pdfinfo '" + std::string(path.utf8_str()) + "' 2>&1");
    const std::size_t at = text.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 6));
}
} // namespace testsupport
