#pragma once
// Return in the name field of the toolkit's save chooser saves, as the Save
// button does. The chooser keeps its Save button insensitive until it has
// worked out the file a typed name names, a while (some 170 ms) after the
// typing, and until then neither Return nor an answer of Save is taken: a
// name typed and followed by Return at once stayed in the field, nothing
// saved and nothing said. Such a Return now presses Save as soon as the
// chooser takes it.

class wxFileDialog;

class SaveChooserReturn
{
public:
    // Makes Return in the dialog's name field answer as Save; before the
    // dialog is shown.
    static void Install(wxFileDialog& dialog);
};
