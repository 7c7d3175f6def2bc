// The pane captions and buttons of the main window's dock art, drawn into a
// memory context; and the left pane's header background.
#include "frame/myAuiDockArt.h"

#include "frame/LeftPanelContainer.h"
#include "frame/TruncateToWidth.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{
using Image = myAuiDockArt::ButtonImage;

// Checks which picture a pane button gets, how a caption is shortened to fit beside the buttons,
// what the dock art paints, and how the left pane's header fade is built. The dock art tests share
// a fixture whose memory context draws into a small bitmap, from which single pixels are read back
// and compared with the image files. Those files are named by relative paths, so the working
// folder matters.
wxAuiPaneInfo Pane(bool active, bool maximized = false)
{
    wxAuiPaneInfo pane;
    pane.SetFlag(wxAuiPaneInfo::optionActive, active);
    pane.SetFlag(wxAuiPaneInfo::optionMaximized, maximized);
    return pane;
}

wxImage Gif(const char* path)
{
    wxImage image;
    image.LoadFile(path, wxBITMAP_TYPE_GIF);
    return image;
}

class DockArtTest : public ::testing::Test
{
protected:
    // The image handlers come first, as no GIF loads without its handler. The bitmap must be
    // selected before Clear, or the white would have nothing to land on.
    void SetUp() override
    {
        wxInitAllImageHandlers();
        canvas = wxBitmap(300, 40, 24);
        dc.SelectObject(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    void TearDown() override { dc.SelectObject(wxNullBitmap); }

    // Takes the bitmap out of the context while it is converted, since a bitmap should not be read
    // while selected, then selects it again so that a test can go on drawing.
    wxColour Pixel(int x, int y)
    {
        dc.SelectObject(wxNullBitmap);
        const wxImage image = canvas.ConvertToImage();
        dc.SelectObject(canvas);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    myAuiDockArt art;
    wxBitmap canvas;
    wxMemoryDC dc;
};
} // namespace

TEST_F(DockArtTest, ButtonImagesFollowTheMouseForCloseAndThePaneForTheOthers)
{
    // Close follows the mouse: hovered in an inactive pane it gives the active picture, at rest in
    // an active pane the inactive one. Pin goes by the pane and ignores the hover. Minimize has no
    // picture and gives NoImage.
    const struct
    {
        int button, state;
        bool active, maximized;
        Image image;
    } cases[] = {
        {wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_NORMAL, true, false, Image::CloseInactive},
        {wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_HOVER, false, false, Image::CloseActive},
        {wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_PRESSED, false, false, Image::CloseActive},
        {wxAUI_BUTTON_PIN, wxAUI_BUTTON_STATE_HOVER, false, false, Image::PinInactive},
        {wxAUI_BUTTON_PIN, wxAUI_BUTTON_STATE_NORMAL, true, false, Image::PinActive},
        {wxAUI_BUTTON_MAXIMIZE_RESTORE, wxAUI_BUTTON_STATE_NORMAL, true, false, Image::MaximizeActive},
        {wxAUI_BUTTON_MAXIMIZE_RESTORE, wxAUI_BUTTON_STATE_NORMAL, false, true, Image::RestoreInactive},
        {wxAUI_BUTTON_MINIMIZE, wxAUI_BUTTON_STATE_HOVER, true, false, Image::NoImage},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.button << " " << c.state << " " << c.active);
        EXPECT_EQ(myAuiDockArt::ChooseButtonImage(c.button, c.state, Pane(c.active, c.maximized)), c.image);
    }
}

TEST_F(DockArtTest, TheCaptionIsCutToTheRoomItsButtonsLeave)
{
    wxAuiPaneInfo pane = Pane(true);
    pane.CloseButton(true).PinButton(true).MaximizeButton(true);
    const int button = art.GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    const wxString longText = "A caption much too long for a narrow pane";
    for (int width : {400, 140, 3 * button + 8})
    {
        SCOPED_TRACE(width);
        const wxRect rect(0, 0, width, 20);
        // Five pixels and the three buttons come off the width. The narrowest width leaves 8 - 5 =
        // 3 pixels whatever the button size.
        EXPECT_EQ(art.CaptionLabel(dc, longText, rect, pane), TruncateToWidth(dc, longText, width - 5 - 3 * button));
    }
    EXPECT_EQ(art.CaptionLabel(dc, longText, wxRect(0, 0, 400, 20), pane), longText);
    EXPECT_TRUE(art.CaptionLabel(dc, longText, wxRect(0, 0, 140, 20), pane).EndsWith("..."));
    EXPECT_EQ(art.CaptionLabel(dc, longText, wxRect(0, 0, 3 * button + 8, 20), pane), "...");
}

TEST_F(DockArtTest, TheCaptionBarAndTheCloseButtonAreTheProgramsImages)
{
    const wxImage bar = Gif("bitmaps/Interface/CaptionBar.gif");
    const wxImage close = Gif("bitmaps/Interface/PanelClose_active.gif");
    ASSERT_TRUE(bar.IsOk() && close.IsOk());
    for (bool active : {false, true})
    {
        wxAuiPaneInfo pane = Pane(active);
        art.DrawCaption(dc, nullptr, "", wxRect(0, 0, 200, 20), pane);
        EXPECT_EQ(Pixel(1, 1), wxColour(bar.GetRed(1, 1), bar.GetGreen(1, 1), bar.GetBlue(1, 1)));
    }
    wxAuiPaneInfo pane = Pane(false);
    // Drawn to the right of the 200 pixel caption and exactly as large as its image, so that the
    // image's centre lands on the centre of the rectangle.
    art.DrawPaneButton(dc, nullptr, wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_HOVER, wxRect(250, 0, close.GetWidth(),
                       close.GetHeight()), pane);
    const int cx = close.GetWidth() / 2;
    const int cy = close.GetHeight() / 2;
    EXPECT_EQ(Pixel(250 + cx, cy), wxColour(close.GetRed(cx, cy), close.GetGreen(cx, cy), close.GetBlue(cx, cy)));
}

TEST(LeftPanelHeader, TheFadeRepeatsTheSourcesFirstRowsFromEachRowDown)
{
    // Row 0 is green and the rest blue, so green in rows 0, 9 and 17 of the result shows that the
    // source's top row reaches each of them.
    wxImage tall(10, 20);
    tall.SetRGB(wxRect(0, 0, 10, 1), 0, 200, 0);
    tall.SetRGB(wxRect(0, 1, 10, 19), 0, 0, 200);
    const wxImage fromTall = LeftPanelContainer::BuildHeaderFade(tall);
    EXPECT_EQ(fromTall.GetSize(), wxSize(155, 18));
    for (int row : {0, 9, 17})
        EXPECT_EQ(fromTall.GetGreen(3, row), 200) << row;
    // Beside a narrow source the image stays black.
    EXPECT_EQ(fromTall.GetGreen(50, 5), 0);

    // A single source row fills just row 0 of the result; the rows checked below it stay black.
    wxImage thin(155, 1);
    thin.SetRGB(wxRect(0, 0, 155, 1), 200, 0, 0);
    const wxImage fromThin = LeftPanelContainer::BuildHeaderFade(thin);
    EXPECT_EQ(fromThin.GetRed(10, 0), 200);
    EXPECT_EQ(fromThin.GetRed(10, 1), 0);
    EXPECT_EQ(fromThin.GetRed(10, 17), 0);
}
