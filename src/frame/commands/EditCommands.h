#pragma once
// Copy, paste and select all: on performers in the performer mode, on forms
// in the form mode, nothing in any other mode. Flipping works the same way;
// hiding works on the selected performers. The online help opens in the
// browser.

namespace commands
{
struct CommandContext;

void Copy(CommandContext& context);
void Paste(CommandContext& context);
void SelectAll(CommandContext& context);
// Flip Horizontally (16023) mirrors across the vertical axis, Flip
// Vertically (16024) across the horizontal; the tool panel and the views
// follow in every mode.
void Flip(CommandContext& context, int id);
void HideSelected(CommandContext& context);
// The publisher's help centre in the user's browser.
void OpenOnlineHelp();
} // namespace commands
