#pragma once
// A prop placed on the field: a performer created to carry it. Undo deletes
// that performer; redo creates a new one at the field's origin with the kept
// prop, under the new name the list gives it.

#include <memory>
#include <string>

#include "core/ToolIds.h"
#include "undo/UndoAction.h"

class Prop;
class PropBase;
class PropMulti;

class UANewProp : public UndoAction
{
public:
    // The props tool's id while it is the current tool.
    static constexpr int kPropsToolId = toolid::kProps;

    UANewProp(const PropBase& prop, const std::string& performerName);
    ~UANewProp() override;
    void HandleUndo() override;

    const std::string& GetPerformerName() const { return _performerName; }

private:
    void prv_Delete();
    void prv_Create();

    std::string _performerName;
    std::unique_ptr<Prop> _prop;
    std::unique_ptr<PropMulti> _multiProp;
    bool _present = true;
};
