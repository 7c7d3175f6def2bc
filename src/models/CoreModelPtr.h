#pragma once
// A Cal3D core model owned together with the textures its material maps
// carry and the tracks of its animations: deleting it releases every map's
// texture slot and every track first.

#include <memory>

class CalCoreModel;

struct CoreModelDeleter
{
    void operator()(CalCoreModel* model) const;
};

using CoreModelPtr = std::unique_ptr<CalCoreModel, CoreModelDeleter>;
