#include "frame/LeftPanelContainer.h"

#include "frame/InfoPanel.h"
#include "core/SingletonRegistry.h"
#include "platform/InterfaceBitmaps.h"
#include "platform/wxSkinButton.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myStaticText.h"

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{
const wxSize kHeaderSize(155, 18);

// The header's two images, one pair for the whole run; released with the
// other singletons while the toolkit still runs.
struct HeaderImages
{
    wxBitmap fade;
    wxBitmap shadow;
};

HeaderImages& Images()
{
    static HeaderImages* images = nullptr;
    if (!images)
    {
        images = new HeaderImages;
        const auto release = [] {
            delete images;
            images = nullptr;
        };
        SingletonRegistry::Register("LeftPanelContainer header images", release, release);
    }
    return *images;
}

wxImage LoadHeaderGif(const char* path)
{
    wxLogNull quiet;
    wxImage image;
    image.LoadFile(path, wxBITMAP_TYPE_GIF);
    return image;
}

void MakeHeaderImages()
{
    HeaderImages& images = Images();
    if (!images.fade.IsOk())
    {
        wxImage source = LoadHeaderGif("bitmaps/Interface/BGFade.gif");
        if (!source.IsOk() && InterfaceBitmaps::GetInstance()->_headerM[0].IsOk())
            source = InterfaceBitmaps::GetInstance()->_headerM[0].Copy();
        if (source.IsOk())
            images.fade = wxBitmap(LeftPanelContainer::BuildHeaderFade(source));
    }
    if (!images.shadow.IsOk())
    {
        const wxImage shadow = LoadHeaderGif("bitmaps/Interface/BgDropshadow.gif");
        if (shadow.IsOk())
            images.shadow = wxBitmap(shadow);
    }
}
} // namespace

wxImage LeftPanelContainer::BuildHeaderFade(const wxImage& source)
{
    wxImage fade(kHeaderSize.x, kHeaderSize.y, true);
    for (int row = 0; row < kHeaderSize.y; ++row)
        fade.Paste(source, 0, row % source.GetHeight());
    return fade;
}

const wxBitmap& LeftPanelContainer::GetFadeBitmap()
{
    return Images().fade;
}

const wxBitmap& LeftPanelContainer::GetShadowBitmap()
{
    return Images().shadow;
}

LeftPanelContainer::LeftPanelContainer(wxWindow* parent, wxAuiManager* /*manager*/)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "panel")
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
    _header->SetBackgroundStyle(wxBG_STYLE_PAINT);
    _header->SetMinSize(kHeaderSize);
    MakeHeaderImages();
    if (GetFadeBitmap().IsOk())
    {
        const wxSize size(kHeaderSize.x, GetFadeBitmap().GetHeight());
        _header->SetMinSize(size);
        _header->SetSize(size);
    }
    _header->Bind(wxEVT_ERASE_BACKGROUND, &LeftPanelContainer::OnHeaderEraseBackground, this);
    _header->Bind(wxEVT_PAINT, &LeftPanelContainer::OnHeaderPaint, this);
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

void LeftPanelContainer::OnHeaderEraseBackground(wxEraseEvent& event)
{
    if (wxDC* dc = event.GetDC())
        prv_DrawHeader(*dc);
}

void LeftPanelContainer::OnHeaderPaint(wxPaintEvent& event)
{
    wxPaintDC dc(_header);
    prv_DrawHeader(dc);
    event.Skip();
}

void LeftPanelContainer::prv_DrawHeader(wxDC& dc)
{
    const wxBitmap& fade = GetFadeBitmap();
    if (!fade.IsOk())
        return;
    const int height = _header->GetClientSize().GetHeight();
    for (int y = 0; y < height; y += fade.GetHeight())
        dc.DrawBitmap(fade, 0, y, false);
    if (GetShadowBitmap().IsOk())
        dc.DrawBitmap(GetShadowBitmap(), 0, 0, false);
}
