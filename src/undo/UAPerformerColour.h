/*
 * Declares an undo action that holds a colour and the performer's name, not a pointer, so it never
 * keeps the performer alive.
 */
#pragma once
// One performer's colour.

#include <string>

#include <boost/shared_ptr.hpp>
#include <wx/colour.h>

#include "undo/UndoAction.h"

class Performer;

class UAPerformerColour : public UndoAction
{
public:
    explicit UAPerformerColour(const boost::shared_ptr<Performer>& performer);
    void HandleUndo() override;

private:
    wxColour _colour;
    std::string _performerName;
};
