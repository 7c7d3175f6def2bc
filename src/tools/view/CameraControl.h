#pragma once
// The camera tool without its panel: the fixed view points and the five
// stored user views, centring and resetting the camera, following a
// performer, the auto-fit switch and the list of performers to follow.

#include "core/CameraView.h"

#include <wx/string.h>

#include <vector>

class Camera;
class ViewToolHost;

class CameraControl
{
public:
    // Button ids: the six fixed views, the five store buttons and the five
    // user views (F8 to F12).
    static constexpr int kOverhead = 0;
    static constexpr int kFixedViews = 6;
    static constexpr int kFirstStore = 6;
    static constexpr int kFirstUserView = 11;
    static constexpr int kUserViews = 5;
    // The main frame's commands of the keys F5 to F12.
    static constexpr int kFirstKeyCommand = 70;
    static constexpr int kLastKeyCommand = 77;

    // One entry of the performer choice: the shown tag and the name it
    // stands for.
    struct PerformerEntry
    {
        wxString tag;
        wxString name;
    };

    CameraControl(Camera& camera, ViewToolHost& host) : _camera(camera), _host(host) {}

    // The eye and look-at point of a view button (fixed views 0 to 5, user
    // views 11 to 15); false for any other id.
    static bool ViewOfButton(int id, CameraView& view);
    // The view button a function-key command stands for (F5 to F7 the first
    // three fixed views, F8 to F12 the user views); -1 for other commands.
    static int ButtonOfKeyCommand(int command);

    // Switches the main view (top view for the overhead view, perspective
    // for the others) and moves the camera; false for an id without a view.
    bool ShowView(int id);
    // Stores the camera's location and focus as the user view of the store
    // button (6 to 10); nothing is redrawn.
    bool StoreView(int storeId);
    void CenterView();
    void Home();
    // Switches following; the result is whether following is on, which an
    // empty ensemble refuses. Mouse control of the camera is on exactly when
    // following is off.
    bool SetFollowing(bool on);
    void SetAutoFit(bool on);
    // Records the performer to follow; following is not switched.
    void ChoosePerformer(const wxString& name);

    // The selected performers in selection order, or the whole ensemble when
    // nothing is selected; `selected` is the entry of the followed performer
    // (the first when its tag does not match), -1 for an empty list.
    static std::vector<PerformerEntry> PerformerChoices(int& selected);

private:
    Camera& _camera;
    ViewToolHost& _host;
};
