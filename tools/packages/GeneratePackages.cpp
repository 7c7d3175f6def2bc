// Generates the drum and flag resources the program ships: the tenor's alpha
// map, the default banner and the flag shapes as images, then the template
// drum set and flag of the editors and the default drum set and flag every
// user starts with, written by the program's own package writers with their
// entries dated at one fixed time, so a build writes the same bytes every
// time.
//
//     generate_packages <resource root>
//
// Writes bitmaps/Equipment/{TDrumAlpha.tga, Banner.jpg, FlagShapes/*.png,
// DefaultDrumSet.drum, DefaultFlag.flag}, Drums/Brellum Blue.drum and
// Flags/Flag1.flag below the root.
#include "../common/JpegFile.h"
#include "../common/PngFile.h"
#include "../common/TgaFile.h"

#include "core/SeamSlot.h"
#include "equipment/Drum.h"
#include "equipment/DrumSet.h"
#include "equipment/Flag.h"
#include "equipment/MaterialXml.h"
#include "equipment/PackageClock.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr double kPi = 3.14159265358979323846;

class FixedPackageClock : public PackageClock
{
public:
    wxDateTime Now() const override { return wxDateTime(1, wxDateTime::Jan, 2024, 12, 0, 0); }
};

struct Rgb
{
    double r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

unsigned char Byte(double value)
{
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

// An image of the size, each pixel the colour of its centre in (u, v), both
// from 0 to 1, v down from the top row.
wxImage Paint(int width, int height, const std::function<Rgb(double u, double v)>& colour)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const Rgb c = colour((x + 0.5) / width, (y + 0.5) / height);
            image.SetRGB(x, y, Byte(c.r), Byte(c.g), Byte(c.b));
        }
    return image;
}

std::vector<unsigned char> RgbOf(const wxImage& image)
{
    const unsigned char* data = image.GetData();
    return std::vector<unsigned char>(data, data + static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3);
}

bool WritePng(const fs::path& path, const wxImage& image)
{
    return resources::WritePng(path, image.GetWidth(), image.GetHeight(), 3, [&image](int y, std::vector<unsigned char>& row) {
        const unsigned char* data = image.GetData() + static_cast<size_t>(y) * image.GetWidth() * 3;
        std::copy(data, data + row.size(), row.begin());
    });
}

// A banner: a band of colour darkening downwards, with a lighter stripe
// across its middle.
wxImage Banner(const Rgb& top, const Rgb& bottom)
{
    return Paint(512, 256, [&](double u, double v) {
        const Rgb band = Mix(top, bottom, v);
        const double stripe = std::exp(-std::pow((v - 0.5 - 0.08 * std::sin(u * 2 * kPi)) / 0.06, 2));
        return Mix(band, Rgb{245, 245, 250}, 0.7 * stripe);
    });
}

// The flag shapes: where the cloth is (red 255) and where it is cut away
// (0), over the cloth's texture square, the pole along the left edge.
struct Shape
{
    const char* name;
    std::function<bool(double u, double v)> inside;
};

std::vector<Shape> Shapes()
{
    return {
        {"Standard", [](double, double) { return true; }},
        {"SlightCurve", [](double u, double v) { return u < 0.92 + 0.06 * std::sin(v * kPi); }},
        {"Curve_1", [](double u, double v) { return u < 0.7 + 0.3 * std::cos((v - 0.5) * kPi); }},
        {"Curve_2", [](double u, double v) { return u < 1.0 - 0.3 * std::sin(v * kPi); }},
        {"Curve_Flare",
         [](double u, double v) { return std::abs(v - 0.5) < 0.3 + 0.2 * u && u < 0.95 + 0.05 * std::sin(v * kPi); }},
        {"Funky_1", [](double u, double v) { return u < 0.85 + 0.12 * std::sin(v * 6 * kPi); }},
        {"Funky_2", [](double u, double v) { return u < 0.8 + 0.2 * std::abs(std::fmod(v * 4, 2.0) - 1.0); }},
        {"Funky_3", [](double u, double v) { return v > 0.1 * std::sin(u * 4 * kPi) + 0.1 && u < 0.95; }},
        {"Funky_4",
         [](double u, double v) { return std::abs(v - 0.5) < 0.5 - 0.35 * u * u || u < 0.25; }},
        // A crescent: a round bite out of the fly end.
        {"Sicle", [](double u, double v) { return std::hypot(u - 0.95, v - 0.5) > 0.42; }},
    };
}

wxImage ShapeImage(const Shape& shape)
{
    return Paint(256, 256, [&shape](double u, double v) {
        const double grey = shape.inside(u, v) ? 255.0 : 0.0;
        return Rgb{grey, grey, grey};
    });
}

// A drum set of four drums wearing the same wrap, with the banner.
bool WriteDrumSet(const fs::path& path, const wxString& name, const wxImage& wrap, const wxImage& banner)
{
    DrumSet set;
    set.SetName(name);
    set.SetCreator("Stridera");
    for (const char* type : {"Snare", "Tenor", "Bass", "Cymbals"})
    {
        Drum* drum = set.GetDrum(type);
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        material->setSpecularColor({60, 60, 60, 255});
        material->setShininess(20.0f);
        drum->SetCoreMaterial(material);
        drum->SetTexture(wrap);
    }
    set.SetBanner(banner);
    fs::create_directories(path.parent_path());
    return set.SaveDrumSet(wxFileName(path.string()));
}

bool WriteFlag(const fs::path& path, const wxString& name, const wxImage& texture, const wxImage& shape,
               const wxImage& banner)
{
    Flag flag;
    flag.SetName(name);
    flag.SetCreator("Stridera");
    flag.SetTexture(texture);
    flag.SetShape(shape);
    flag.SetBanner(banner);
    fs::create_directories(path.parent_path());
    return flag.SaveFlag(wxFileName(path.string()));
}

bool Check(bool written, const fs::path& path)
{
    if (!written)
        std::fprintf(stderr, "generate_packages: cannot write %s\n", path.string().c_str());
    return written;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <resource root>\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // Only what goes wrong is told.
    wxLog::SetLogLevel(wxLOG_Warning);
    SeamSlot<PackageClock>::Set(std::make_unique<FixedPackageClock>());
    const fs::path root = argv[1];
    const fs::path equipment = root / "bitmaps" / "Equipment";
    bool ok = true;

    // The tenor's alpha: the whole wrap opaque.
    const fs::path alpha = equipment / "TDrumAlpha.tga";
    ok = Check(resources::WriteTga(alpha, 512, 512, std::vector<unsigned char>(512 * 512 * 3, 255), true), alpha) && ok;
    const wxImage banner = Banner({70, 80, 150}, {20, 25, 60});
    const fs::path bannerPath = equipment / "Banner.jpg";
    ok = Check(resources::WriteJpeg(bannerPath, 512, 256, RgbOf(banner)), bannerPath) && ok;
    wxImage standard;
    wxImage slightCurve;
    for (const Shape& shape : Shapes())
    {
        const wxImage image = ShapeImage(shape);
        const fs::path path = equipment / "FlagShapes" / (std::string(shape.name) + ".png");
        ok = Check(WritePng(path, image), path) && ok;
        if (std::string(shape.name) == "Standard")
            standard = image;
        else if (std::string(shape.name) == "SlightCurve")
            slightCurve = image;
    }

    const wxImage white = Paint(512, 512, [](double, double) { return Rgb{255, 255, 255}; });
    // Brellum Blue: a deep blue wrap with two pale bands round the shell.
    const wxImage blueWrap = Paint(512, 512, [](double u, double v) {
        const Rgb deep{25, 45, 140};
        const double band = std::exp(-std::pow((v - 0.3) / 0.04, 2)) + std::exp(-std::pow((v - 0.7) / 0.04, 2));
        return Mix(Mix(deep, Rgb{10, 20, 70}, 0.3 * std::sin(u * 2 * kPi) + 0.3), Rgb{200, 215, 255}, band);
    });
    // Flag1: a diagonal split in purple and gold.
    const wxImage flagCloth = Paint(512, 512, [](double u, double v) {
        return u + v < 1.0 ? Rgb{95, 40, 150} : Rgb{235, 190, 60};
    });

    const struct
    {
        fs::path path;
        std::function<bool(const fs::path&)> write;
    } packages[] = {
        {equipment / "DefaultDrumSet.drum", [&](const fs::path& p) { return WriteDrumSet(p, "Default", white, banner); }},
        {root / "Drums" / "Brellum Blue.drum",
         [&](const fs::path& p) { return WriteDrumSet(p, "Brellum Blue", blueWrap, Banner({40, 70, 190}, {10, 20, 80})); }},
        {equipment / "DefaultFlag.flag", [&](const fs::path& p) { return WriteFlag(p, "Default", white, standard, banner); }},
        {root / "Flags" / "Flag1.flag",
         [&](const fs::path& p) { return WriteFlag(p, "Flag1", flagCloth, slightCurve, Banner({120, 60, 170}, {40, 20, 60})); }},
    };
    for (const auto& package : packages)
        ok = Check(package.write(package.path), package.path) && ok;
    return ok ? 0 : 1;
}
