#pragma once
// The arithmetic of a tool panel's own scrolling. The offset is how far the
// content is moved up: 0 at the top, negative below it, never further than
// the content's bottom meeting the panel's bottom.

class PanelScrolling
{
public:
    // The offset after scrolling by dy (positive moves the content down,
    // towards its top). Content no taller than the panel keeps its offset.
    static int Scrolled(int offset, int dy, int contentHeight, int clientHeight);
    // The slider (0..100) for the offset.
    static int SliderValue(int offset, int contentHeight, int clientHeight);
    // The scroll by which the slider's value is reached from the offset.
    static int ScrollForSlider(int value, int offset, int contentHeight, int clientHeight);
    // The scroll of one wheel event: the rotation itself up to 100, a
    // quarter of it beyond (a notch of 120 scrolls 30).
    static int WheelScroll(int rotation);
};
