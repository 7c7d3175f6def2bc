#include "wizard/Wizard.h"

#include "core/SeamSlot.h"
#include "wizard/NewDrillHost.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/WizardCanvasSize.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardProductionInfo.h"
#include "wizard/WizardProductionSegments.h"
#include "wizard/WizardStart.h"
#include "wizard/WizardWardrobe.h"

#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{
// The toolkit's main column: the page row, a spacer, the separator line,
// a spacer, the button row.
constexpr size_t kButtonRowItem = 4;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Wizard, wxWizard)
    EVT_WIZARD_FINISHED(wxID_ANY, Wizard::OnWizardFinished)
    EVT_BUTTON(myWizardPageSimple::kButtonNext, Wizard::OnPageBackNext)
    EVT_BUTTON(myWizardPageSimple::kButtonBack, Wizard::OnPageBackNext)
    EVT_BUTTON(myWizardPageSimple::kButtonCancel, Wizard::OnPageCancel)
wxEND_EVENT_TABLE()
// clang-format on

Wizard::Wizard(wxWindow* parent, bool startPage)
    : wxWizard(parent, wxID_ANY, _("New Drill Wizard"), wxNullBitmap, wxDefaultPosition, 0)
{
    CreateSelections();
    wxSizerItem* columnItem = GetSizer()->GetItem(size_t(0));
    columnItem->SetBorder(0);
    _mainSizer = columnItem->GetSizer();
    _buttonSizer = _mainSizer->GetItem(kButtonRowItem)->GetSizer();
    for (wxSizerItem* item : _buttonSizer->GetChildren())
        item->Show(false);
    // The spacer, the separator line and the spacer between the pages and
    // the buttons go; the line is no use without its place.
    for (size_t item : {size_t(3), size_t(2), size_t(1)})
    {
        wxWindow* line = _mainSizer->GetItem(item)->GetWindow();
        _mainSizer->Remove(static_cast<int>(item));
        if (line)
            line->Destroy();
    }
    _mainSizer->SetMinSize(kMinWidth, kMinHeight);
    SetPageSize(wxSize(kPageAreaWidth, kPageAreaHeight));
    CreatePages(startPage);
    SetMinSize(wxSize(kMinWidth, kMinHeight));
    GetPageAreaSizer()->FitInside(this);
    Layout();
    Bind(wxEVT_CHAR_HOOK, &Wizard::OnCharHook, this);
    Bind(wxEVT_WIZARD_PAGE_SHOWN, [this](wxWizardEvent& event) {
        event.Skip();
        prv_FocusPage();
    });
    // The first page shows before the wizard is on the screen, where the
    // toolkit cannot give it the keyboard yet.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive())
            prv_FocusPage();
    });
}

Wizard::~Wizard() = default;

void Wizard::CreateSelections()
{
    if (!_selections)
        _selections = std::make_unique<NewDrillWizardSelections>();
}

NewDrillWizardSelections* Wizard::SelectionsOf(const wxWindow* page)
{
    const auto* wizard = page ? dynamic_cast<const Wizard*>(page->GetParent()) : nullptr;
    return wizard ? wizard->GetSelections() : nullptr;
}

void Wizard::CreatePages(bool startPage)
{
    _unbuiltSteps = {[this]() -> myWizardPageSimple* { return new WizardProductionSegments(this); },
                     [this]() -> myWizardPageSimple* { return new WizardPerformerSections(this); },
                     [this]() -> myWizardPageSimple* { return new WizardWardrobe(this); },
                     [this]() -> myWizardPageSimple* { return new WizardCanvasSize(this); }};
    auto makeInfo = [this]() -> myWizardPageSimple* { return new WizardProductionInfo(this); };
    if (startPage)
        _unbuiltSteps.insert(_unbuiltSteps.begin(), makeInfo);
    _firstPage = startPage ? static_cast<myWizardPageSimple*>(new WizardStart(this)) : makeInfo();
    _lastBuiltPage = _firstPage;
    // The toolkit's page area takes the size of the largest page built.
    GetPageAreaSizer()->Add(_firstPage);
}

myWizardPageSimple* Wizard::BuildPageAfter(const myWizardPageSimple* page)
{
    if (_measuring || page != _lastBuiltPage || _unbuiltSteps.empty())
        return nullptr;
    myWizardPageSimple* next = _unbuiltSteps.front()();
    _unbuiltSteps.erase(_unbuiltSteps.begin());
    wxWizardPageSimple::Chain(_lastBuiltPage, next);
    _lastBuiltPage = next;
    // The toolkit's page sizer marks a page it takes in as shown without
    // showing it on screen, and hides the pages again only when the wizard
    // starts; a step built later would stay marked shown, so showing it does
    // nothing on screen and the wizard shows a blank page.
    GetPageAreaSizer()->Add(next);
    prv_FitBuiltPage();
    next->Hide();
    return next;
}

wxSize Wizard::GetPageSize() const
{
    // The toolkit walks the pages through GetNext to measure them: the walk
    // must not build the steps.
    _measuring = true;
    const wxSize size = wxWizard::GetPageSize();
    _measuring = false;
    return size;
}

bool Wizard::HasNextPage(wxWizardPage* page)
{
    // Asked whenever a page shows: the answer must not build the next step.
    if (page == _lastBuiltPage)
        return !_unbuiltSteps.empty();
    return wxWizard::HasNextPage(page);
}

void Wizard::prv_FitBuiltPage()
{
    if (!IsShown())
        return;
    const wxSize area = GetPageAreaSizer()->GetSize();
    const wxSize needed = GetPageSize();
    if (needed.x <= area.x && needed.y <= area.y)
        return;
    GetSizer()->SetSizeHints(this);
    Layout();
}

bool Wizard::RunWizard(wxWizardPage* firstPage)
{
    SetBorder(0);
    return wxWizard::RunWizard(firstPage);
}

void Wizard::prv_ClickToolkitButton(int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(FindWindow(id));
    GetEventHandler()->ProcessEvent(click);
}

void Wizard::OnPageBackNext(wxCommandEvent& event)
{
    prv_ClickToolkitButton(event.GetId() == myWizardPageSimple::kButtonNext ? wxID_FORWARD : wxID_BACKWARD);
}

void Wizard::OnPageCancel(wxCommandEvent&)
{
    prv_ClickToolkitButton(wxID_CANCEL);
    SeamSlot<NewDrillHost>::Get().RepaintWindow();
}

void Wizard::OnCharHook(wxKeyEvent& event)
{
    // The toolkit's own Cancel button, which it would press, is hidden.
    if (event.GetKeyCode() != WXK_ESCAPE)
    {
        event.Skip();
        return;
    }
    wxCommandEvent cancel(wxEVT_BUTTON, myWizardPageSimple::kButtonCancel);
    OnPageCancel(cancel);
}

void Wizard::prv_FocusPage()
{
    wxWindow* page = GetCurrentPage();
    if (!page)
        return;
    // A page that takes the keyboard itself is a stop of Tab's round: Tab
    // from a field would land on the page, and what is typed next is lost.
    // So the page takes it only when none of its controls does.
    if (wxWindow* control = prv_FirstToTakeKeys(page))
    {
        page->SetCanFocus(false);
        control->SetFocus();
        return;
    }
    page->SetCanFocus(true);
    page->SetFocus();
}

wxWindow* Wizard::prv_FirstToTakeKeys(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (!child->IsShown() || !child->IsEnabled())
            continue;
        if (child->CanAcceptFocusFromKeyboard())
            return child;
        if (wxWindow* inner = prv_FirstToTakeKeys(child))
            return inner;
    }
    return nullptr;
}

void Wizard::OnWizardFinished(wxWizardEvent&)
{
    if (_selections)
        _selections->Apply();
    SeamSlot<NewDrillHost>::Get().RepaintWindow();
}
