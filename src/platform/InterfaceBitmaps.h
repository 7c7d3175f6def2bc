#pragma once
// The images the program's own skinned controls, the tool panels, the left
// pane, the timeline and the wizard pages draw with. Every file is loaded
// once, on first use, with its format named, and kept until shut-down; the
// users read the members directly. A file that does not load leaves its
// member empty and the control draws nothing for that role.

#include <wx/bitmap.h>
#include <wx/image.h>

#include <array>

class InterfaceBitmaps
{
public:
    static InterfaceBitmaps* GetInstance();
    static void DeleteInstance();

    // Makes _wizardBackground exactly width x height pixels: wizBG.gif
    // stretched; nothing happens when the size is the one built last.
    void UpdateWizardBackground(int width, int height);
    // The wizard background, made 800 x 360 the first time it is asked for
    // when no size was asked before (the start needs none).
    const wxBitmap& GetWizardBackground();

    // Check box: off, on, disabled.
    std::array<wxImage, 3> _selector;
    // The wizard's round button: static, disabled, over.
    std::array<wxImage, 3> _wizardButton;
    // Properties button: off, clickon, over, disabled; highlighted: off,
    // clickon, over.
    std::array<wxImage, 4> _button;
    std::array<wxImage, 3> _buttonG;
    // The half button, the same roles.
    std::array<wxImage, 4> _button68;
    std::array<wxImage, 3> _button68G;
    // Rows up, down, left, right and the plain 20-pixel button; in each row
    // off, click, over, disabled.
    std::array<std::array<wxImage, 4>, 5> _arrows;
    // Spin buttons: off, click, over, disabled.
    std::array<wxImage, 4> _spinUp;
    std::array<wxImage, 4> _spinDown;
    // The subset focus marker three times, and as bitmaps.
    std::array<wxImage, 3> _flowSelectorImages;
    std::array<wxBitmap, 3> _flowSelector;
    // Section headers, open (M) and collapsed (P): off, click, over.
    std::array<wxImage, 3> _headerM;
    std::array<wxImage, 3> _headerP;
    // The left pane's close button: inactive, active, over.
    std::array<wxImage, 3> _panelClose;
    // Sliders: track, knob off, knob click.
    std::array<wxImage, 3> _vSlider;
    std::array<wxImage, 3> _hSlider;
    // Radio button: off, on, disabled.
    std::array<wxImage, 3> _radio;
    wxBitmap _wizardBackground;
    int _wizardBackgroundWidth = 0;
    int _wizardBackgroundHeight = 0;
    // Timeline range markers, begin and end, white masked.
    std::array<wxBitmap, 2> _playbackRange;
    std::array<wxBitmap, 2> _multiRange;

private:
    InterfaceBitmaps();
    InterfaceBitmaps(const InterfaceBitmaps&) = delete;
    InterfaceBitmaps& operator=(const InterfaceBitmaps&) = delete;

    static InterfaceBitmaps* s_instance;
};
