/*
 * Asks wxWidgets for the key and button state at the moment of each call; nothing is cached, so
 * two calls in a row may differ.
 */
#include "frame/ToolkitInputState.h"

#include <wx/utils.h>

int ToolkitInputState::GetKeyModifiers() const
{
    return wxGetMouseState().GetModifiers();
}

bool ToolkitInputState::IsLeftButtonDown() const
{
    return wxGetMouseState().LeftIsDown();
}

bool ToolkitInputState::IsKeyDown(int character) const
{
    return wxGetKeyState(static_cast<wxKeyCode>(character));
}

bool ToolkitInputState::IsLeftOrMiddleButtonDown() const
{
    const wxMouseState state = wxGetMouseState();
    return state.LeftIsDown() || state.MiddleIsDown();
}
