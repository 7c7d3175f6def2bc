#pragma once
// What the drum and flag tests share: core models standing in for the male
// and guard kinds' upper bodies (installed as the equipment models for as
// long as a test keeps them), filled images, and the package folder.

#include "core/TextureSlot.h"
#include "equipment/EquipmentModels.h"
#include "equipment/MaterialXml.h"
#include "models/CoreModelPtr.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"

#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <wx/image.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace equipmenttest
{
// A core model with a skeleton (the character-model library loads nothing
// into one without) for each kind; a kind marked absent does not exist, one
// marked without a model exists without one.
class KindModels : public EquipmentModels
{
public:
    CalCoreModel* GetCoreModel(const wxString& kind) override
    {
        if (absent.count(kind) || withoutModel.count(kind))
            return nullptr;
        CoreModelPtr& model = models[kind];
        if (!model)
        {
            model.reset(new CalCoreModel(kind.utf8_string()));
            CalCoreSkeletonPtr skeleton(new CalCoreSkeleton);
            model->setCoreSkeleton(skeleton.get());
        }
        return model.get();
    }

    // Materials the kind's model holds (unloaded ones are not counted).
    int MaterialsOf(const wxString& kind)
    {
        CalCoreModel* model = GetCoreModel(kind);
        int count = 0;
        for (int id = 0; id < model->getCoreMaterialCount(); ++id)
            count += model->getCoreMaterial(id) ? 1 : 0;
        return count;
    }

    bool HasKind(const wxString& kind) override { return !absent.count(kind); }

    std::map<wxString, CoreModelPtr> models;
    std::set<wxString> absent;
    std::set<wxString> withoutModel;
};

using ScopedKindModels = testsupport::ScopedSeam<EquipmentModels, KindModels>;

// The four drums of a set, in the package's order.
const char* const kDrumTypes[] = {"Snare", "Tenor", "Bass", "Cymbals"};

inline wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

// The colour of a pixel as (r << 16 | g << 8 | b).
inline long ColourAt(const wxImage& image, int x, int y)
{
    return (long(image.GetRed(x, y)) << 16) | (long(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y);
}

// The pixel of a texture slot as (r << 16 | g << 8 | b), or its alpha.
inline long SlotPixel(const TextureSlot& slot, int x, int y)
{
    const TexturePixels& pixels = slot.GetPixels();
    const size_t at = (static_cast<size_t>(y) * pixels.width + x) * pixels.BytesPerPixel();
    if (pixels.format == TexturePixels::Format::Alpha)
        return pixels.bytes[at];
    return (long(pixels.bytes[at]) << 16) | (long(pixels.bytes[at + 1]) << 8) | pixels.bytes[at + 2];
}

// A folder of the test's own, emptied.
inline std::filesystem::path PackageFolder(const std::string& name)
{
    const std::filesystem::path folder = testsupport::TempFolder("packages/" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace equipmenttest
