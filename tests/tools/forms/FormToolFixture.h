#pragma once
// The form tool tests' drill: three sets with eight performers, set 2 current,
// and the tool of an id opened through the registry, without a main window
// (so without a panel, unless a test gives it one).

#include <gtest/gtest.h>

#include "forms/Form.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tests/undo/UndoTestSupport.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "undo/UAChangeForm.h"
#include "undo/UAPasteForms.h"
#include "undo/UndoSingleton.h"

#include <wx/frame.h>

#include <string>
#include <vector>

class FormToolFixture : public ::testing::Test
{
protected:
    static constexpr int kPerformers = 8;

    void SetUp() override
    {
        undotest::BuildDrill(kPerformers);
        GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);
    }
    void TearDown() override
    {
        ToolSingleton::DeleteInstance();
        if (_parent)
            _parent->Destroy();
    }

    // The tool of the id, made current as a menu command would.
    template <class T>
    T* Open(int id)
    {
        ToolSingleton::GetInstance()->SetTool(id);
        return dynamic_cast<T*>(ToolSingleton::GetInstance()->GetTool());
    }

    // Gives the current tool its panel, in a frame of the test's own.
    template <class P>
    P* PanelOf(Tool* tool)
    {
        if (!_parent)
            _parent = new wxFrame(nullptr, wxID_ANY, "panel");
        return dynamic_cast<P*>(tool->CreateToolPanel(_parent));
    }

    static std::vector<FormPtr>& Forms() { return GetDrillSetList().GetDrillSetAt(-1)->GetSubset()->GetForms(); }
    static int UndoCount() { return GetUndoSingleton()->GetUndoCount(); }
    static UndoAction* LatestUndo() { return GetUndoSingleton()->GetUndo(UndoCount() - 1); }
    // The set list's drag of the form handle picked last.
    static void DragFormHandle(float x, float y) { GetDrillSetList().DragSelection(x, y); }

    // The performer names on the form's dots, "-" for an empty dot.
    static std::string Dots(const Form& form)
    {
        std::string names;
        for (const auto& dot : form.GetDotList())
            names += dot->IsOccupied() ? dot->GetStoredName().utf8_string() : std::string("-");
        return names;
    }
    // Puts the performers on the dots in order ("" or '-' leaves a dot free).
    static void Occupy(Form& form, const std::string& names)
    {
        for (std::size_t i = 0; i < names.size() && i < form.GetDotList().size(); ++i)
            if (names[i] != '-')
                form.SetPerformerOnEmptyDot(wxString(names[i]), static_cast<int>(i));
    }

private:
    wxFrame* _parent = nullptr;
};
