#pragma once
// What the system's PDF tools say of a file the program wrote.

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/string.h>
#include <wx/zstream.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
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

// The number of image objects (pictures and their masks) the file holds,
// each counted once however many pages draw it. pdfimages names a mask by
// the object number of its picture.
inline int PdfImageObjects(const wxString& path)
{
    const std::string list = RunForOutput("pdfimages -list '" + std::string(path.utf8_str()) + "' 2>/dev/null");
    std::istringstream lines(list);
    std::string line;
    std::set<std::string> objects;
    for (int number = 0; std::getline(lines, line); ++number)
    {
        // Two lines of headings; the object number is the eleventh column.
        if (number < 2)
            continue;
        std::istringstream columns(line);
        std::string column, type;
        for (int i = 0; i < 11 && columns >> column; ++i)
            if (i == 2)
                type = column;
            else if (i == 10)
                objects.insert(type + " " + column);
    }
    return static_cast<int>(objects.size());
}

// The page descriptions of the file (the pages' content streams, inflated),
// one text.
inline std::string PdfContent(const wxString& path)
{
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string content;
    for (std::size_t at = file.find("/Contents "); at != std::string::npos; at = file.find("/Contents ", at + 1))
    {
        const std::string object = std::to_string(std::atoi(file.c_str() + at + 10)) + " 0 obj";
        std::size_t found = file.find("\n" + object);
        if (found == std::string::npos)
            continue;
        const std::size_t start = file.find("stream\n", found);
        const std::size_t end = start == std::string::npos ? start : file.find("endstream", start);
        if (end == std::string::npos)
            continue;
        wxMemoryInputStream raw(file.data() + start + 7, end - start - 7);
        wxZlibInputStream inflated(raw, wxZLIB_ZLIB);
        char buffer[4096];
        while (inflated.Read(buffer, sizeof buffer).LastRead() > 0)
            content.append(buffer, inflated.LastRead());
    }
    return content;
}

// How often the operator (a word of its own, as "S" for a stroke) occurs
// in the file's page descriptions.
inline int PdfOperatorCount(const wxString& path, const std::string& op)
{
    std::istringstream words(PdfContent(path));
    std::string word;
    int count = 0;
    while (words >> word)
        count += word == op;
    return count;
}
} // namespace testsupport
