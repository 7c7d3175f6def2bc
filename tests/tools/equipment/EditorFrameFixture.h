#pragma once
// The real main window with the shipped drum set, flag and uniforms in the
// content folder, as the start copies them, for the equipment editors'
// window tests: commands and clicks as a user gives them, and shots of the
// field view kept as artefacts.

#include "frame/MainFrameFixture.h"

#include "app/ContentFolders.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "support/PixelCount.h"
#include "support/PumpEvents.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <filesystem>
#include <functional>

namespace editortest
{
class EditorFrameFixture : public MainFrameFixture
{
protected:
    // A tool to switch to, which closes the editor.
    static constexpr int kDisplayOptionsTool = 861;

    void SetUp() override
    {
        const std::filesystem::path content(srd::misc::GetSrdDocumentsDir().utf8_string());
        for (const char* folder : {"Flags", "Drums", "Uniforms"})
        {
            std::filesystem::remove_all(content / folder);
            std::filesystem::copy(std::filesystem::current_path() / folder, content / folder,
                                  std::filesystem::copy_options::recursive);
        }
        FlagSingleton::DestroyInstance();
        DrumSetSingleton::DestroyInstance();
        MainFrameFixture::SetUp();
    }

    void Command(int id)
    {
        RunMenuCommand(id);
        testsupport::PumpFor(20);
    }
    // The current tool's panel, when the tool is the one of that id.
    template <class Panel> Panel* CurrentPanel(int id) const
    {
        ToolSingleton* tools = ToolSingleton::GetInstance();
        return tools->GetToolId() == id && tools->GetTool() ? static_cast<Panel*>(tools->GetTool()->GetPanel())
                                                            : nullptr;
    }
    static void Click(wxWindow* control, wxEventType type = wxEVT_BUTTON)
    {
        wxCommandEvent click(type, control->GetId());
        click.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(click);
        testsupport::PumpFor(20);
    }
    // A plain image file of that colour.
    static wxString ImageFile(const char* name, const wxColour& colour)
    {
        wxImage image(32, 32);
        image.SetRGB(wxRect(0, 0, 32, 32), colour.Red(), colour.Green(), colour.Blue());
        const wxString path = wxString::FromUTF8(testsupport::TempFolder("editor-images")) + "/" + name + ".png";
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
        return path;
    }
    // A colour the figures' uniforms and the backdrop do not have.
    static const wxColour& Magenta()
    {
        static const wxColour magenta(255, 0, 255);
        return magenta;
    }
    static bool IsMagenta(int r, int g, int b) { return r > 150 && g < 80 && b > 150; }
    static bool SaveShot(const wxImage& image, const wxString& name)
    {
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return image.IsOk() && image.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG);
    }
};
} // namespace editortest
