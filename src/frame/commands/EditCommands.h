#pragma once
// Copy, paste and select all: on performers in the performer mode, on forms
// in the form mode, nothing in any other mode.

namespace commands
{
struct CommandContext;

void Copy(CommandContext& context);
void Paste(CommandContext& context);
void SelectAll(CommandContext& context);
} // namespace commands
