#pragma once
// How a form looks in each interaction: the colour and width of its line or
// path, and the state its path takes. Every kind shares one table and only
// says where the look goes.

#include "core/Vector.h"

struct FormLook
{
    VECTOR4 colour;
    float width = 1.0f;
    // The path's state (530, 531, 532); 0 leaves it.
    int pathState = 0;
};

struct FormLooks
{
    // The form tool that edits the kind.
    int toolId = 0;
    FormLook highlight{{1, 0, 0, 1}, 3, 0};
    FormLook unhighlight{{1, 1, 1, 1}, 1, 0};
    FormLook select{{0, 0, 0, 1}, 1, 531};
    FormLook hover{{1, 1, 0, 1}, 3, 530};
    FormLook deselect{{1, 1, 1, 0.5f}, 1, 532};
    // Leaving a hovered form.
    FormLook leave{{1, 1, 1, 0.5f}, 1, 0};

    explicit FormLooks(int tool = 0) : toolId(tool) {}
};
