#pragma once
// What the system's PDF tools say of a file the program wrote.

#include <wx/string.h>

#include <cstdio>
#include <string>

namespace testsupport
{
// The number of pages pdfinfo reads in the file; -1 when it reads none.
inline int PdfPageCount(const wxString& path)
{
    FILE* info = popen(("pdfinfo '" + std::string(path.utf8_str()) + "' 2>&1").c_str(), "r");
    if (!info)
        return -1;
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, info))
        text += buffer;
    pclose(info);
    const std::size_t at = text.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 6));
}
} // namespace testsupport
