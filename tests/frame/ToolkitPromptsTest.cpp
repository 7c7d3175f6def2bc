// The toolkit's own message boxes as the user sees them: a message naming a
// file of a very long name, with no space where a line could break, is
// wrapped within the screen instead of making the box wider than it.
#include "frame/ToolkitPrompts.h"

#include "support/GtkCalls.h"
#include "support/PumpEvents.h"
// Reads the screen back, so it runs alone.
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <cstring>
#include <string>

namespace
{
using namespace testsupport::gtk;

// The calls that find where the native box stands.
const auto gtkWindowGetSize = Find<void (*)(void*, int*, int*)>("gtk_window_get_size");
const auto gtkWindowGetPosition = Find<void (*)(void*, int*, int*)>("gtk_window_get_position");

// Notes the first message box shown: its place and size, and what the
// screen shows there; then presses its OK button.
struct SeenBox
{
    bool seen = false;
    int polls = 0;
    wxRect rect;
    wxImage shot;

    static int Poll(void* self)
    {
        auto* box = static_cast<SeenBox*>(self);
        GList* windows = gtkListToplevels();
        for (GList* entry = windows; entry; entry = entry->next)
            if (std::strcmp(gTypeNameFromInstance(entry->data), "GtkMessageDialog") == 0 &&
                gtkWidgetGetVisible(entry->data) && ++box->polls > 5)
            {
                gtkWindowGetPosition(entry->data, &box->rect.x, &box->rect.y);
                gtkWindowGetSize(entry->data, &box->rect.width, &box->rect.height);
                const wxRect shown = box->rect.Intersect(wxRect(wxGetDisplaySize()));
                wxScreenDC screen;
                wxBitmap bitmap(shown.GetSize());
                wxMemoryDC memory(bitmap);
                memory.Blit(0, 0, shown.width, shown.height, &screen, shown.x, shown.y);
                memory.SelectObject(wxNullBitmap);
                box->shot = bitmap.ConvertToImage();
                box->seen = true;
                gtkDialogResponse(entry->data, kResponseOk);
            }
        gListFree(windows);
        return box->seen ? 0 : 1;
    }
};
} // namespace

TEST(ToolkitPromptsTest, AnErrorNamingAFileOfAVeryLongNameStaysWithinTheScreen)
{
    ASSERT_TRUE(gTimeoutAdd && gtkListToplevels && gtkWindowGetSize && gtkDialogResponse);
    wxInitAllImageHandlers();
    const wxString path = "/home/drill/Shows/Fall Field Show 2026/" + wxString('N', 240) + ".drl";
    const wxString message = "The drill could not be saved to\n" + path + "\n\nThe file name is too long.";
    SeenBox box;
    const unsigned source = gTimeoutAdd(50, &SeenBox::Poll, &box);
    ToolkitPrompts().Tell(message, "Stridera Error");
    for (int i = 0; i < 200 && !box.seen; ++i)
        testsupport::PumpFor(20);
    if (!box.seen)
        gSourceRemove(source);
    ASSERT_TRUE(box.seen);
    const wxSize screen = wxGetDisplaySize();
    EXPECT_LE(box.rect.width, screen.x * 3 / 4) << "on a screen " << screen.x << " wide";
    EXPECT_GE(box.rect.x, 0);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(box.shot.IsOk() && box.shot.SaveFile("artefacts/LongPathError.png", wxBITMAP_TYPE_PNG));
}
