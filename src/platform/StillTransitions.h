#pragma once
// The toolkit's theme fades a button between its states over a fifth of a
// second, repainting the button and the window behind it at every frame of
// the display until the fade ends. A button whose state the program sets
// as the result of a command (the view mode toggles, switched by a key)
// changes at once instead: the fade would keep the main window painting
// after the command was done.

class wxWindow;

namespace StillTransitions
{
// The window's own theme transitions end at once; nothing where the
// toolkit offers no such theme.
void Apply(wxWindow& window);
// Every window of the program: a panel whose labels, sliders or buttons the
// program changes after a command (the selection's count, a tool's
// controls) then paints once, not through a fade.
void ApplyEverywhere();
} // namespace StillTransitions
