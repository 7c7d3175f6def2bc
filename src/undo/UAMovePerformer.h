#pragma once
// Where performers stand at one subset: positions, labels and the forms they
// stand in. Each call swaps positions and labels with the live ones and
// alternates form membership between the one before the change and the one
// recorded after it (SetNewDotData). When the performers were dropped into a
// form, that form's content is kept too and put back before the positions.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "core/Vector.h"
#include "forms/FormTypes.h"
#include "undo/UndoAction.h"

class Performer;
class PerformerGroup;
class UAChangeForm;

class UAMovePerformer : public UndoAction
{
public:
    struct DotData
    {
        VECTOR3 _position{0.0f, 0.0f, 0.0f};
        std::string _formName;
        int _dotIndex = -1;
        VECTOR2 _labelDirection{0.0f, 0.0f};
        float _labelLength = 0.0f;
        std::string _newFormName;
        int _newDotIndex = -1;
    };

    UAMovePerformer();
    UAMovePerformer(int set, int subset, const PerformerGroup& group);
    ~UAMovePerformer() override;

    void SetAll(int set, int subset, const PerformerGroup& group);
    // Once the change is complete: the members' new form membership.
    void SetNewDotData(const PerformerGroup& group);
    // Before the form takes the performers: keeps the form's content now.
    // A null form drops what was kept.
    void SetChangeForm(const FormPtr& form);
    void HandleUndo() override;

    int GetSet() const { return _set; }
    int GetSubset() const { return _subset; }
    int GetCount() const { return static_cast<int>(_dotData.size()); }

private:
    // The bull pen's rows in order, each its performers' names in dot order.
    using BullPenRows = std::vector<std::vector<std::string>>;

    static BullPenRows prv_BullPenRows();
    // The bull pen as it was recorded: its rows in their order, each with
    // its performers in their order.
    void prv_PutBullPenBack() const;
    void prv_Restore(const std::string& name, DotData& data, int count);
    void prv_LeaveForms();
    void prv_TakeOffForms();
    void prv_RestoreForm(Performer& performer, const DotData& data);

    int _set = 1;
    int _subset = 0;
    std::map<std::string, std::unique_ptr<DotData>> _dotData;
    std::unique_ptr<UAChangeForm> _changeForm;
    // The rows before the move (after it, once undone).
    BullPenRows _bullPenRows;
};
