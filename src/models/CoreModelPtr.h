#pragma once
// A Cal3D core model owned together with the textures its material maps
// carry: deleting it releases every map's texture slot first.

#include <memory>

class CalCoreModel;

struct CoreModelDeleter
{
    void operator()(CalCoreModel* model) const;
};

using CoreModelPtr = std::unique_ptr<CalCoreModel, CoreModelDeleter>;
