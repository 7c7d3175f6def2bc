#pragma once
// The 3D preview of the drum set and flag editors: a figure of one model
// kind wearing the edited item, two boards beside it showing the item's
// banner, in front of the editors' backdrop, with the field camera locked on
// a close-up of the field origin. The preview owns the figure's model set
// and the board prop while the editor is open, and switches the "Prop
// Textures" display option on meanwhile, so the boards show their banner;
// it puts back what it changed when it goes. The figure stays the preview's
// across an open of another drill, which renumbers the kind's sets.

#include <memory>

#include <wx/string.h>

class Camera;
class Gui;
class ModelSet;
class Prop;
class wxImage;

class EditorPreview
{
public:
    // A new model set instance of the kind, made current; the "Stridera"
    // uniform is put on it by SetUniform once the kind's equipment is on.
    EditorPreview(Gui& gui, const wxString& kind);
    // Deletes the instance (performers made after it move down with the
    // other sets), the board, and restores the display option.
    ~EditorPreview();
    EditorPreview(const EditorPreview&) = delete;
    EditorPreview& operator=(const EditorPreview&) = delete;

    const wxString& GetKind() const { return _kind; }
    // The index of the figure's model set as it stands now; -1 without it.
    int GetModelInstance() const;
    Prop* GetLogoProp() const { return logoProp.get(); }
    // Makes the preview's figure the current model.
    void MakeCurrent();
    // The built-in uniform on the figure.
    void SetUniform();
    // The banner on the boards' front and back faces; an invalid image
    // leaves the boards plain. False for an invalid image.
    bool SetBanner(const wxImage& banner);

    // Pushes the camera's view and fixes it on the preview: perspective
    // without sky and field (704), the mode locked, the mouse off, the eye
    // at (-0.6, -0.6, 0.6) looking at the origin.
    static void LockCamera(Camera& camera);
    // Unlocks the mode and pops the pushed view, with its mode and mouse
    // setting.
    static void ReleaseCamera(Camera& camera);

    // The drawing passes, in order; only for GL_RENDER, so nothing of the
    // preview can be picked. Between the backdrop and the figure the flag
    // editor colours the flag's materials.
    void DrawBoards(unsigned int renderMode);
    void DrawBackdrop(unsigned int renderMode);
    void DrawFigure(unsigned int renderMode);
    // Advances the figure's animation by one frame step, 0.001 s.
    void Advance();
    static constexpr double kFrameStep = 0.001;
    static constexpr float kMaxZoom = 3.0f;
    // The figure and the boards stand this far below the field, so the
    // figure fills the close-up.
    static constexpr float kFloor = -0.3f;

private:
    void CreateLogoProp();
    void DeleteLogoProp();
    // Deletes the figure's model set; performers made after it move down.
    void ReleasePreviewModel();

    Gui& _gui;
    wxString _kind;
    // Held by the set itself: its index moves when sets before it go.
    ModelSet* _figure = nullptr;
    std::unique_ptr<Prop> logoProp;
    bool savedPropTexturesEnabled = false;
};
