/*
 * Paints the region images of the default uniforms and writes them out with their materials,
 * profile, banner, preview, default images and shapes, along with the materials of the equipment
 * and the marker. JamesUniform and SallyUniform return a list of regions, each with a tint and a
 * detail image, and WriteUniforms turns such a list into files. A detail image is held relative to
 * its tint, so a painter must be given the same tint as its region. WriteUniforms also picks
 * regions by position, so the order of the lists matters. The writers go on after a failed file
 * and return false at the end.
 */
#include "Looks.h"

#include "../common/JpegFile.h"
#include "../common/PngFile.h"
#include "../common/TgaFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace modelgen
{
namespace fs = std::filesystem;

namespace
{
// Side in pixels of the square region images and of their default shapes.
constexpr int kRegionSide = 256;
// White is the neutral ground of a detail image: where it stays, the region shows its plain tint.
const Rgb kWhite{255, 255, 255};

// Hands the writer one row at a time. It copies as many bytes as the row holds, so the row must
// arrive sized to three bytes a pixel. The offset is widened before it is multiplied, so a large
// image does not overflow int.
bool WritePng(const fs::path& path, const Image& image)
{
    return resources::WritePng(path, image.width, image.height, 3, [&](int y, std::vector<unsigned char>& row) {
        const auto begin = image.rgb.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 3;
        std::copy(begin, begin + static_cast<std::ptrdiff_t>(row.size()), row.begin());
    });
}

// Creates the parent folders and returns the stream's state, which is also false when the file
// would not open.
bool WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// A colour as the image of a region whose tint is `tint` must hold it.
Rgb Relative(Rgb colour, Rgb tint)
{
    // Divides the tint out, so that multiplying by it again gives the colour back. An eye's red of
    // 40 on a skin red of 228 is stored as 40 * 255 / 228 = 44, which shows as about 39. A channel
    // brighter than its tint is capped at 255, the most the tint lets through. A tint of 0 would
    // divide by zero and shows black whatever is stored, so it gives 255.
    auto channel = [](int c, int t) { return t <= 0 ? 255 : std::min(255, c * 255 / t); };
    return {channel(colour.r, tint.r), channel(colour.g, tint.g), channel(colour.b, tint.b)};
}

Rgb Shade(float f)
{
    // A grey used straight, without Relative, so it darkens the tint by a fraction instead of
    // setting a colour of its own. 0.18 gives 46, which leaves a red tint of 178 at about 32. Keep
    // f within 0 to 1, as nothing clamps it.
    const int v = static_cast<int>(std::lround(255.0f * f));
    return {v, v, v};
}

// Faint woven grain, so that large plain regions do not look flat.
void Grain(Image& image, unsigned seed)
{
    // The start of a small xorshift generator: the same seed gives the same grain on each build.
    // The + 1 keeps seed 0 from starting at state 0, which the shifts below could never leave.
    unsigned state = seed * 2654435761u + 1u;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // A value from 0 to 12, taken off all three channels alike, so the grain changes
            // brightness but not hue. White ends up between 243 and 255.
            const int d = static_cast<int>(state % 13u);
            unsigned char* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>(std::max(0, p[c] - d));
        }
}

// White with grain. The painters draw on top of it, so the grain is lost wherever they fill.
// Callers pass different seeds so that neighbouring regions do not repeat one pattern.
Image Plain(unsigned seed)
{
    Image image(kRegionSide, kRegionSide, kWhite);
    Grain(image, seed);
    return image;
}

// Starts from plain white without grain, so bare skin shows exactly the skin tint.
Image Face(Rgb skin, Rgb hair, bool long_)
{
    Image image(kRegionSide, kRegionSide, kWhite);
    const Rgb h = Relative(hair, skin);
    // Hair over the crown, and down the back of the head (u 0.25 is the
    // back, 0.75 the face).
    image.FillUv(0.0f, 0.0f, 1.0f, long_ ? 0.36f : 0.3f, h);
    // Centred on u 0.25 and ending at 0.46, so the hair at the back can hang low without reaching
    // the face around 0.75.
    image.FillUv(0.04f, 0.0f, 0.46f, long_ ? 0.78f : 0.6f, h);
    if (long_)
        image.FillUv(0.15f, 0.0f, 0.35f, 0.12f, h);
    // The eyes sit 0.035 to each side of the face's middle at u 0.75, below the lower edge of even
    // the long hair at 0.36. A radius of 0.012 is about three pixels.
    const Rgb eye = Relative(Rgb{40, 30, 30}, skin);
    image.DiscUv(0.715f, 0.46f, 0.012f, eye);
    image.DiscUv(0.785f, 0.46f, 0.012f, eye);
    image.FillUv(0.735f, 0.6f, 0.765f, 0.615f, Relative(Rgb{170, 90, 90}, skin));
    return image;
}

// Front and back share the collar and belt, so these meet at the sides; the front adds the centre
// strip, buttons and buckle. The order is that of the layers: the buckle comes after the belt it
// covers.
Image Jacket(bool front, Rgb tint, Rgb trim)
{
    Image image = Plain(front ? 3u : 4u);
    const Rgb t = Relative(trim, tint);
    image.FillUv(0.0f, 0.0f, 1.0f, 0.05f, t);          // collar edge
    image.FillUv(0.0f, 0.74f, 1.0f, 0.8f, Shade(0.18f)); // belt
    if (front)
    {
        image.FillUv(0.49f, 0.05f, 0.51f, 0.74f, t);
        // Six pairs of buttons from v 0.14 to 0.64 in steps of 0.1, which leaves the last pair
        // clear of the belt at 0.74.
        for (int i = 0; i < 6; ++i)
        {
            const float v = 0.14f + 0.1f * static_cast<float>(i);
            image.DiscUv(0.44f, v, 0.012f, Shade(0.35f));
            image.DiscUv(0.56f, v, 0.012f, Shade(0.35f));
        }
        image.FillUv(0.45f, 0.74f, 0.55f, 0.8f, Relative(Rgb{200, 170, 90}, tint)); // buckle
    }
    return image;
}

Image Sleeve(Rgb tint, Rgb trim)
{
    Image image = Plain(5u);
    // The upper arm fills v 0-0.5 from the shoulder, the forearm 0.5-1 down
    // to the wrist: a cuff there.
    image.FillUv(0.0f, 0.9f, 1.0f, 0.97f, Relative(trim, tint));
    return image;
}

// With a skirt, the part above v 0.25 keeps the tint and everything below is painted in the colour
// of the legs. Without one, that colour is not used and the whole region takes the tint.
Image Trousers(Rgb tint, Rgb legs, bool skirt)
{
    Image image = Plain(6u);
    // Hips and skirt fill v 0-0.25, thighs 0.25-0.62, shins the rest.
    if (skirt)
        image.FillUv(0.0f, 0.25f, 1.0f, 1.0f, Relative(legs, tint));
    return image;
}

// Later fills lie over earlier ones: the band crosses the dark body and the badge sits above it at
// the front. The visor takes the left half of the bottom quarter, and what is not painted stays
// white.
Image Shako(Rgb tint)
{
    Image image(kRegionSide, kRegionSide, kWhite);
    image.FillUv(0.0f, 0.0f, 1.0f, 0.62f, Relative(Rgb{28, 28, 34}, tint));
    image.FillUv(0.0f, 0.48f, 1.0f, 0.56f, Relative(Rgb{170, 30, 40}, tint)); // band
    image.DiscUv(0.75f, 0.3f, 0.05f, Relative(Rgb{215, 175, 70}, tint));    // badge
    image.FillUv(0.0f, 0.75f, 0.5f, 1.0f, Relative(Rgb{20, 20, 24}, tint));  // visor
    return image;
}
} // namespace

// Rows lie one after another with three bytes a pixel and no padding. The size is widened before
// multiplying. Channels should be within 0 to 255, as the cast keeps only the low byte.
Image::Image(int w, int h, Rgb fill) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3)
{
    for (std::size_t i = 0; i < rgb.size(); i += 3)
    {
        rgb[i] = static_cast<unsigned char>(fill.r);
        rgb[i + 1] = static_cast<unsigned char>(fill.g);
        rgb[i + 2] = static_cast<unsigned char>(fill.b);
    }
}

// Pixels outside the image are dropped without notice. FillUv and DiscUv rely on this and do not
// clip their own ranges.
void Image::Set(int x, int y, Rgb c)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    p[0] = static_cast<unsigned char>(c.r);
    p[1] = static_cast<unsigned char>(c.g);
    p[2] = static_cast<unsigned char>(c.b);
}

// Rounds outwards to whole pixels, so a thin strip does not vanish: the mouth, v 0.6 to 0.615 of
// 256, covers rows 153 to 157. Two fills that meet at 0.74, or 189.44 pixels, both cover row 189,
// and the later one wins.
void Image::FillUv(float u0, float v0, float u1, float v1, Rgb c)
{
    const int x0 = static_cast<int>(std::floor(u0 * width)), x1 = static_cast<int>(std::ceil(u1 * width));
    const int y0 = static_cast<int>(std::floor(v0 * height)), y1 = static_cast<int>(std::ceil(v1 * height));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Set(x, y, c);
}

// The radius is a fraction of the width in both directions, so the disc stays round in an image
// that is not square. A pixel counts when its centre lies inside, hence the 0.5, and the extra
// pixel around the box makes up for rounding.
void Image::DiscUv(float u, float v, float radius, Rgb c)
{
    const float cx = u * width, cy = v * height, r = radius * width;
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r)
                Set(x, y, c);
}

// Writes the colours with a fixed alpha of 255. NUMMAPS is taken from the list, so it always
// agrees with the MAP lines that follow. The maps keep their order, and an empty list makes a
// material of colour alone.
bool WriteMaterial(const fs::path& path, Rgb ambient, Rgb diffuse, Rgb specular, int shininess,
                   const std::vector<std::string>& maps)
{
    auto colour = [](Rgb c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " 255";
    };
    std::string text = "<MATERIAL VERSION=\"1000\" NUMMAPS=\"" + std::to_string(maps.size()) + "\">\n";
    text += "    <AMBIENT>" + colour(ambient) + "</AMBIENT>\n";
    text += "    <DIFFUSE>" + colour(diffuse) + "</DIFFUSE>\n";
    text += "    <SPECULAR>" + colour(specular) + "</SPECULAR>\n";
    text += "    <SHININESS>" + std::to_string(shininess) + "</SHININESS>\n";
    for (const std::string& map : maps)
        text += "    <MAP>" + map + "</MAP>\n";
    text += "</MATERIAL>\n";
    return WriteText(path, text);
}

// Nine body regions in the order of kRegions, then the shako. WriteUniforms reads entries 0, 1, 6
// and 8 by position, so new regions belong at the end. Each tint appears twice, as the region's
// colour and as the painter's argument, and the two must match.
std::vector<RegionLook> JamesUniform()
{
    const Rgb skin{228, 180, 145}, red{178, 28, 40}, gold{210, 170, 70};
    return {{"Head", 1000, skin, Face(skin, Rgb{62, 42, 30}, false)},
            {"ShirtFront", 1001, red, Jacket(true, red, gold)},
            {"ShirtBack", 1002, red, Jacket(false, red, gold)},
            {"ArmLeft", 1003, red, Sleeve(red, Rgb{30, 30, 36})},
            {"ArmRight", 1004, red, Sleeve(red, Rgb{30, 30, 36})},
            {"Hands", 1005, Rgb{246, 246, 246}, Plain(7u)},
            {"LegLeft", 4000, Rgb{236, 236, 240}, Trousers(Rgb{236, 236, 240}, Rgb{0, 0, 0}, false)},
            {"LegRight", 4001, Rgb{236, 236, 240}, Trousers(Rgb{236, 236, 240}, Rgb{0, 0, 0}, false)},
            {"Shoes", 4002, Rgb{28, 28, 32}, Plain(8u)},
            {"Shako", 1100, Rgb{245, 245, 245}, Shako(Rgb{245, 245, 245})}};
}

// The same nine regions in the same order, with no accessory after them. The hands take the skin
// tint, so they look bare, where James's are near white.
std::vector<RegionLook> SallyUniform()
{
    const Rgb skin{224, 172, 138}, purple{132, 42, 160}, silver{200, 200, 215}, legs{150, 60, 175};
    return {{"Head", 1000, skin, Face(skin, Rgb{70, 40, 22}, true)},
            {"ShirtFront", 1001, purple, Jacket(true, purple, silver)},
            {"ShirtBack", 1002, purple, Jacket(false, purple, silver)},
            {"ArmLeft", 1003, purple, Sleeve(purple, Rgb{40, 20, 50})},
            {"ArmRight", 1004, purple, Sleeve(purple, Rgb{40, 20, 50})},
            {"Hands", 1005, skin, Plain(9u)},
            // The skirt in the tint; the legs in dark tights below it.
            {"LegLeft", 4000, legs, Trousers(legs, Rgb{34, 30, 40}, true)},
            {"LegRight", 4001, legs, Trousers(legs, Rgb{34, 30, 40}, true)},
            {"Shoes", 4002, Rgb{238, 238, 238}, Plain(10u)}};
}

// The list needs at least nine regions, because the banner and preview index into it. The profile
// lies beside the folder of materials and textures that it names as its directory.
bool WriteUniforms(const fs::path& root, const std::string& kind, const std::vector<RegionLook>& regions,
                   const std::vector<AccessoryName>& accessories, const std::vector<std::string>& worn)
{
    const fs::path kindFolder = root / "Uniforms" / kind;
    const fs::path folder = kindFolder / "Stridera";
    bool ok = true;
    std::string profile = "#\n# Stridera Uniform File (.Uni)\n#\n# model: " + kind + "\n# Stridera\n\n\n";
    profile += "Directory = Stridera/\n\nName = Stridera\n\nCreator = Stridera\n\nEditable = false\n\n";
    profile += " #Logo image must be in Uniforms/*Uniform Type*/*Uniform Name*/\nLogo = Banner.jpg\n\n";
    profile += " #Preview image must be in Uniforms/*Uniform Type*/*Uniform Nam*/\nPreview = Preview.jpg\n\n";
    for (const std::string& mesh : worn)
        profile += "Accessory = " + mesh + "\n";
    profile += "\n\n";
    for (const RegionLook& region : regions)
    {
        // Ties a region's id to its material file. The name here and the one written just below
        // are built alike and must stay so.
        profile += " #" + region.name + " material\n" + std::to_string(region.id) + "\t=\t" + region.name +
                   "_material.xrf\n\n";
        // The uniform editor's form: the tint in all three colours.
        ok = WriteMaterial(folder / (region.name + "_material.xrf"), region.colour, region.colour,
                           Rgb{region.colour.r / 5, region.colour.g / 5, region.colour.b / 5}, 20,
                           {region.name + ".png"}) &&
             ok;
        ok = WritePng(folder / (region.name + ".png"), region.detail) && ok;
    }
    profile += "\n\n#";
    // The write stands before "&& ok" here and in the other steps: the other way round, one
    // failure would skip all the later files.
    ok = WriteText(kindFolder / "Stridera.uni", profile) && ok;

    // Banner (512 x 256) and preview (200 x 450, a 4:9 strip): bands of the
    // uniform's colours until a capture of the figure replaces the preview.
    Image banner(512, 256, regions[1].colour);
    // The lists put the shirt front at 1 and the left leg at 6; the preview also takes the head at
    // 0 and the shoes at 8.
    banner.FillUv(0.0f, 0.7f, 1.0f, 0.78f, regions[6].colour);
    banner.FillUv(0.0f, 0.8f, 1.0f, 1.0f, Rgb{30, 30, 36});
    ok = resources::WriteJpeg(folder / "Banner.jpg", banner.width, banner.height, banner.rgb) && ok;
    Image preview(200, 450, Rgb{235, 235, 240});
    preview.FillUv(0.42f, 0.08f, 0.58f, 0.2f, regions[0].colour);
    preview.FillUv(0.3f, 0.2f, 0.7f, 0.5f, regions[1].colour);
    preview.FillUv(0.34f, 0.5f, 0.66f, 0.9f, regions[6].colour);
    preview.FillUv(0.3f, 0.9f, 0.7f, 0.95f, regions[8].colour);
    ok = resources::WriteJpeg(folder / "Preview.jpg", preview.width, preview.height, preview.rgb) && ok;

    // Basics: each region's default image, the detail without a tint;
    // Shapes: each one's default shape, all of it opaque.
    auto basics = [&](const std::string& name, const Image& detail) {
        // Accessories whose names begin with "Sash" share one folder, while any other name gets a
        // folder of its own. The file keeps the full name, so the sashes do not overwrite each
        // other.
        const std::string group = name.rfind("Sash", 0) == 0 ? "Sash" : name;
        ok = WritePng(kindFolder / "Basics" / group / (name + ".png"), detail) && ok;
        const Image opaque(kRegionSide, kRegionSide, kWhite);
        ok = resources::WriteTga(kindFolder / "Shapes" / group / (name + "_Default.tga"), opaque.width,
                                 opaque.height, opaque.rgb, true) &&
             ok;
    };
    for (const RegionLook& region : regions)
        basics(region.name, region.detail);
    for (const AccessoryName& accessory : accessories)
    {
        // An accessory that the uniform dresses has had its image written by the loop above.
        // Without this test a plain one would replace it.
        const bool dressed = std::any_of(regions.begin(), regions.end(),
                                         [&](const RegionLook& r) { return r.name == accessory.name; });
        if (!dressed)
            basics(accessory.name, Plain(static_cast<unsigned>(accessory.id)));
    }
    return ok;
}

bool WriteEquipmentMaterials(const fs::path& folder)
{
    // Hides the function Plain inside this function. These materials need only a colour and a
    // shininess; they share one bright grey highlight and use no image.
    struct Plain
    {
        const char* name;
        Rgb colour;
        int shininess;
    };
    const Plain plain[] = {{"brass", {214, 168, 58}, 90},    {"silver", {206, 208, 218}, 100},
                           {"woodwind", {32, 30, 34}, 60},   {"cymbal", {226, 188, 92}, 100},
                           {"saber", {212, 214, 224}, 110},  {"rifle", {120, 72, 38}, 30},
                           {"guardFlagPole", {205, 205, 212}, 80}};
    bool ok = true;
    for (const Plain& p : plain)
        ok = WriteMaterial(folder / (std::string(p.name) + "_material.xrf"), p.colour, p.colour,
                           Rgb{220, 220, 220}, p.shininess, {}) &&
             ok;
    // Drums: white shells and heads under the drum set's own wraps.
    const Image white(512, 512, kWhite);
    // The material names this image, so the two file names must agree.
    ok = WritePng(folder / "drum.png", white) && ok;
    ok = WriteMaterial(folder / "drum_material.xrf", kWhite, kWhite, Rgb{60, 60, 60}, 20, {"drum.png"}) && ok;
    // The guard flag: its cloth and its shape (red is the cloth's opacity).
    Image cloth(512, 512, Rgb{235, 200, 60});
    // Two purple bands leave the yellow of the cloth between them: of 512 rows, 0 to 168 and 343
    // to 511 are purple.
    cloth.FillUv(0.0f, 0.0f, 1.0f, 0.33f, Rgb{132, 42, 160});
    cloth.FillUv(0.0f, 0.67f, 1.0f, 1.0f, Rgb{132, 42, 160});
    ok = WritePng(folder / "guardFlag.png", cloth) && ok;
    // White throughout, so red is 255 everywhere and the whole cloth is opaque.
    ok = resources::WriteTga(folder / "guardFlagShape.tga", 256, 256, Image(256, 256, kWhite).rgb, true) && ok;
    // The cloth comes first and its shape second, and the material keeps that order. White leaves
    // the colours of the cloth unchanged.
    ok = WriteMaterial(folder / "guardFlag_material.xrf", kWhite, kWhite, Rgb{40, 40, 40}, 10,
                       {"guardFlag.png", "guardFlagShape.tga"}) &&
         ok;
    return ok;
}

// An even light grey without an image, so the marker's look rests on the material's colours alone.
bool WriteMarkerMaterial(const fs::path& path)
{
    return WriteMaterial(path, Rgb{200, 200, 200}, Rgb{200, 200, 200}, Rgb{200, 200, 200}, 20, {});
}
} // namespace modelgen
