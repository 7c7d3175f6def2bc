#pragma once
// One performer's figure in a model kind: an upper-body and a lower-body
// character model drawn together, and the names of what the figure wears
// and plays.

#include <wx/string.h>

#include <memory>
#include <vector>

class CallyModel;

class ModelSet
{
public:
    ModelSet(std::unique_ptr<CallyModel> upper, std::unique_ptr<CallyModel> lower);
    // Releases the lower-body model, then the upper-body model.
    ~ModelSet();
    ModelSet(const ModelSet&) = delete;
    ModelSet& operator=(const ModelSet&) = delete;

    CallyModel* GetUpperModel() const { return _upper.get(); }
    CallyModel* GetLowerModel() const { return _lower.get(); }

    const wxString& GetEquipment() const { return _equipment; }
    void SetEquipment(const wxString& equipment) { _equipment = equipment; }
    const wxString& GetUpperAnimation() const { return _upperAnimation; }
    void SetUpperAnimation(const wxString& animation) { _upperAnimation = animation; }

    int uniformId = -1;
    wxString flag = "Flag1";
    wxString drumSet = "Brellum Blue";
    // File names of one-shot equipment animations started and not yet seen
    // to end.
    std::vector<wxString> activeActions;
    wxString lowerAnimation;

private:
    wxString _equipment = "None";
    wxString _upperAnimation = "Set";
    std::unique_ptr<CallyModel> _upper;
    std::unique_ptr<CallyModel> _lower;
};
