#include "frame/LeftPanelContainer.h"

#include "frame/InfoPanel.h"
#include "frame/InterfaceBitmaps.h"
#include "platform/wxSkinButton.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myStaticText.h"

#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{
const wxSize kHeaderSize(155, 18);
} // namespace

LeftPanelContainer::LeftPanelContainer(wxWindow* parent, wxAuiManager* manager)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "panel"), _manager(manager)
{
    _mainSizer = new wxBoxSizer(wxVERTICAL);
    prv_CreateHeader();
    _bodyPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "panel");
    _bodySizer = new wxBoxSizer(wxVERTICAL);
    _bodyPanel->SetSizer(_bodySizer);
    _infoPanel = new InfoPanel(this);
    _mainSizer->Add(_header, 0, wxEXPAND, 0);
    _mainSizer->Add(_bodyPanel, 1, wxEXPAND, 0);
    _mainSizer->Add(_infoPanel, 0, wxFIXED_MINSIZE, 0);
    SetSizer(_mainSizer);
    _header->Hide();
    Bind(wxEVT_BUTTON, &LeftPanelContainer::OnCloseTool, this, kCloseButtonId);
    Layout();
}

LeftPanelContainer::~LeftPanelContainer() = default;

void LeftPanelContainer::prv_CreateHeader()
{
    _header = new wxPanel(this, wxID_ANY, wxDefaultPosition, kHeaderSize, wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
    _header->SetMinSize(kHeaderSize);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    _captionText = new myStaticText(_header, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    _captionText->SetFont(GetFont().Scaled(1.25f));
    _closeButton = new wxSkinButton(_header, kCloseButtonId, "", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                    "wxSkinButton");
    const auto& images = InterfaceBitmaps::GetInstance()->_panelClose;
    _closeButton->SetNormalImage(images[0]);
    _closeButton->SetPressedImage(images[1]);
    _closeButton->SetOverImage(images[2]);
    _closeButton->SetToolTip(_("Close tool"));
    sizer->Add(_captionText, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    sizer->Add(_closeButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    _header->SetSizer(sizer);
    _header->Layout();
}

void LeftPanelContainer::SetPanel(wxWindow* panel)
{
    if (_bodySizer->GetItemCount() > 0)
    {
        if (wxWindow* old = _bodySizer->GetItem(static_cast<size_t>(0))->GetWindow())
        {
            old->Hide();
            old->Reparent(this);
            _bodySizer->Detach(old);
        }
    }
    if (panel)
    {
        panel->Reparent(_bodyPanel);
        _bodySizer->Add(panel, 1, wxEXPAND, 0);
        panel->Show();
        _bodySizer->Layout();
        _bodyPanel->Layout();
    }
    Layout();
    Refresh(true);
    Update();
}

void LeftPanelContainer::SetCaption(const wxString& text)
{
    _captionText->SetLabel(text);
    _header->Show(!text.empty());
    _mainSizer->Layout();
}

void LeftPanelContainer::ShowCloseButton(bool show)
{
    _closeButton->Show(show);
    _header->Layout();
}

void LeftPanelContainer::OnCloseTool(wxCommandEvent&)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    const int mode = tools->GetToolMode();
    const int id = tools->GetToolId();
    if (tools->SetTool(ToolSingleton::kDefaultTool) && mode == ToolSingleton::kPaths && id == ToolSingleton::kPathsTool)
        tools->SetToolMode(ToolSingleton::kPerformerSelection);
}
