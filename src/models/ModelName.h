#pragma once
// A performer's model by its name, with the model group the model control
// found under that name.

#include "core/NameLookup.h"

class ModelGroup;

using ModelName = NameLookup<ModelGroup>;
