#include "models/ModelSet.h"

#include "models/CallyModel.h"

ModelSet::ModelSet(std::unique_ptr<CallyModel> upper, std::unique_ptr<CallyModel> lower)
    : _upper(std::move(upper)), _lower(std::move(lower))
{
}

ModelSet::~ModelSet()
{
    if (_lower)
        _lower->DestroyCalModel();
    _lower.reset();
    if (_upper)
        _upper->DestroyCalModel();
    _upper.reset();
}
