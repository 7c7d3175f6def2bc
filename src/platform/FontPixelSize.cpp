/*
 * Keeps fitted fonts and measured sizes in two maps, so the toolkit's work is done once for each
 * distinct key.
 */
#include "platform/FontPixelSize.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace
{
// The font's description with the lines drawn with its text, which a
// description may leave out.
std::string Description(const wxFont& font)
{
    return std::string(font.GetNativeFontInfoDesc().utf8_str()) + (font.GetUnderlined() ? "|u" : "|") +
           (font.GetStrikethrough() ? "s" : "");
}
} // namespace

void FontPixelSize::Set(wxFont& font, const wxSize& pixels)
{
    static std::map<std::tuple<std::string, int, int>, wxFont> fitted;
    if (!font.IsOk())
    {
        // An invalid font has no description to serve as a key, so the toolkit handles it
        // directly.
        font.SetPixelSize(pixels);
        return;
    }
    // The key is taken before the font changes: it names the font as it came in. One font fitted
    // to heights 12 and 20 gets two entries.
    const auto key = std::make_tuple(Description(font), pixels.x, pixels.y);
    auto found = fitted.find(key);
    if (found == fitted.end())
    {
        font.SetPixelSize(pixels);
        fitted.emplace(key, font);
        return;
    }
    font = found->second;
}

wxSize FontPixelSize::Get(const wxFont& font)
{
    static std::map<std::string, wxSize> measured;
    if (!font.IsOk())
        return font.GetPixelSize();
    std::string key = Description(font);
    auto found = measured.find(key);
    if (found == measured.end())
        found = measured.emplace(std::move(key), font.GetPixelSize()).first;
    return found->second;
}
