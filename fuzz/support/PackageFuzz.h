#pragma once
// Shared by the equipment package targets: every input gets fresh core
// models for the kinds that wear drums and flags (so materials never pile up
// from one input to the next), and its bytes as a package file of a folder
// of the run's own.

#include "equipment/EquipmentModels.h"
#include "core/SeamSlot.h"
#include "models/CoreModelPtr.h"

#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fuzzsupport
{
class FreshKindModels : public EquipmentModels
{
public:
    CalCoreModel* GetCoreModel(const wxString& kind) override
    {
        CoreModelPtr& model = _models[kind];
        if (!model)
        {
            model.reset(new CalCoreModel(kind.utf8_string()));
            // The library loads nothing into a model without a skeleton.
            CalCoreSkeletonPtr skeleton(new CalCoreSkeleton);
            model->setCoreSkeleton(skeleton.get());
        }
        return model.get();
    }

private:
    std::map<wxString, CoreModelPtr> _models;
};

inline void InstallFreshKindModels()
{
    SeamSlot<EquipmentModels>::Set(std::make_unique<FreshKindModels>());
}

// The path of a file of the run's package folder.
inline std::filesystem::path PackagePath(const std::string& name)
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("stridera-fuzz-packages-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder / name;
}

inline std::filesystem::path WritePackage(const std::string& name, const uint8_t* data, size_t size)
{
    const std::filesystem::path path = PackagePath(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
} // namespace fuzzsupport
