#pragma once
// The toolkit's theme fades a button between its states over a fifth of a
// second, repainting the button and the window behind it at every frame of
// the display until the fade ends. Controls whose state the program sets as
// the result of a command (the view mode toggles switched by a key, the
// selection's count, a tool's controls) change at once instead: the fade
// would keep the main window painting after the command was done.

namespace StillTransitions
{
// Every window of the program, from the first call on; nothing where the
// toolkit offers no such theme.
void ApplyEverywhere();
} // namespace StillTransitions
