// Stridera's entry point.
#include <wx/app.h>
#include <wx/frame.h>

class StrideraApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Stridera");
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(StrideraApp);
