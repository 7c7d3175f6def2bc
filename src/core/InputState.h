#pragma once
// The keyboard and mouse state that model code consults while it handles a
// click or a drag (Control held, the left button down). The default reads the
// toolkit's state; tests install a double that holds keys down.

#include <memory>

class InputState
{
public:
    virtual ~InputState() = default;

    // The keyboard modifiers held now (the toolkit's wxMOD_ flags).
    virtual int GetKeyModifiers() const = 0;
    virtual bool IsLeftButtonDown() const = 0;
    // Whether the left or the middle button is down, in one reading: the
    // toolkit asks the display server for each reading, and the field view
    // asks on every playback frame. A double that holds no middle button
    // answers for the left one.
    virtual bool IsLeftOrMiddleButtonDown() const { return IsLeftButtonDown(); }
    // Whether the key of the character is held ('A' or 'a', which the
    // toolkit may tell apart). A double that holds no keys answers no.
    virtual bool IsKeyDown(int /*character*/) const { return false; }
    // Either case of the letter held: a handle hides while its letter is.
    bool IsLetterDown(char upper) const { return IsKeyDown(upper) || IsKeyDown(upper - 'A' + 'a'); }

    // The toolkit's state (SeamSlot<InputState>).
    static std::unique_ptr<InputState> MakeDefault();
};
