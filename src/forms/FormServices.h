#pragma once
// What forms ask of the program around them: the form tools, the label
// setting, the rotate readout and the last press on the field. The defaults
// ask the global settings, the set list and (in the tool framework's
// ToolFormServices) the tool registry; the form tools
// and the field view, once they exist, install services that also switch
// tools and report the press. Tests install doubles.

#include "core/Vector.h"
#include "forms/FormTypes.h"

#include <wx/string.h>

#include <memory>

class FormServices
{
public:
    virtual ~FormServices() = default;

    // Whether a form re-places its performers' labels after moving them.
    virtual bool AdjustLabelsOnForms() const;
    // Switches to the form tool of that id and, when it is then current,
    // makes the form its current form.
    virtual void SelectFormTool(int toolId, const FormPtr& form) {}
    // When the tool of that id is current and its form has that name, the
    // tool lets go of its form.
    virtual void ReleaseFormFromTool(int toolId, const wxString& formName) {}
    // Refreshes the panel of the tool of that id when it is current; any
    // current tool for -1.
    virtual void UpdateToolDisplay(int toolId) {}
    // Shows the rotate readout of the form selection.
    virtual void ShowRotateText(const wxString& text);
    // The field position of the last left-button press.
    virtual VECTOR3 GetLastPressPoint() const { return VECTOR3(); }

    // The tool registry's services, in use until the form tools or a test
    // install their own (SeamSlot<FormServices>).
    static std::unique_ptr<FormServices> MakeDefault();
};
