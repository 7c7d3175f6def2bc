#pragma once
// The white diamond a performer tool draws on the performer it works on, in
// the field view's drawing pass only, so that it is never picked.

class Performer;

void DrawPerformerDiamond(unsigned int renderMode, const Performer* performer);
