// The field scene's selection shape.
#include "view/Gui.h"

#include "view/SelectionBez.h"
#include "view/SelectionDot.h"
#include "view/SelectionRect.h"

#include <wx/log.h>

void Gui::SetSelectionType(int type)
{
    _selectionType = type;
    switch (type)
    {
    case kSelectRectangle:
        _selection = std::make_unique<SelectionRect>();
        break;
    case kSelectLasso:
        _selection = std::make_unique<SelectionBez>();
        break;
    case kSelectProximity:
        _selection = std::make_unique<SelectionDot>(*this);
        break;
    default:
        wxLogError("Gui::SetSelectionType: Switch Defaulted");
        break;
    }
}

StrideraSelection* Gui::GetSelection()
{
    // The shape is made on first use, not with the scene: it works on the
    // performer list, which must not be made from inside the scene's making.
    if (!_selection)
        _selection = std::make_unique<SelectionRect>();
    return _selection.get();
}
