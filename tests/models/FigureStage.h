#pragma once
// A shown GL canvas for drawing character figures as the field view lights
// them: a green ground, perspective from the front and above, the field
// view's light; figures placed in field units. Tests load the kinds from the
// generated data beside the test programs, dress them in the default
// uniform's materials and keep what they draw as an image.

#include "core/KeyValueFile.h"
#include "core/TextureSlot.h"
#include "models/CalCoreModelLoader.h"
#include "models/CallyModel.h"
#include "models/MaterialTextures.h"
#include "models/ModelGroup.h"

#include <cal3d/coremodel.h>
#include <cal3d/model.h>

#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport
{
// The scale the model control gives every figure (centimetres to field
// units).
constexpr float kFigureScale = 0.0033f;

class FigureStage
{
public:
    FigureStage(int width, int height) : _width(width), _height(height)
    {
        _frame = new wxFrame(nullptr, wxID_ANY, "figures", wxPoint(0, 0), wxSize(width + 40, height + 60));
        wxGLAttributes attributes;
        attributes.PlatformDefaults().RGBA().MinRGBA(8, 8, 8, 0).DoubleBuffer().Depth(24).EndList();
        _canvas = new wxGLCanvas(_frame, attributes, wxID_ANY, wxDefaultPosition, wxSize(width, height));
        _frame->Show();
        for (int i = 0; i < 200 && !_canvas->IsShownOnScreen(); ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        wxYield();
        _context = new wxGLContext(_canvas);
        _current = _canvas->SetCurrent(*_context);
    }
    ~FigureStage()
    {
        delete _context;
        _frame->Destroy();
        wxYield();
    }
    FigureStage(const FigureStage&) = delete;
    FigureStage& operator=(const FigureStage&) = delete;

    bool IsCurrent() const { return _current; }

    // Clears to the sky, sets the camera looking at the target from the eye
    // and draws the ground; then the figures are drawn.
    void Begin(const float eye[3], const float target[3])
    {
        glViewport(0, 0, _width, _height);
        glClearColor(0.55f, 0.68f, 0.85f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(30.0, static_cast<double>(_width) / _height, 0.05, 50.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(eye[0], eye[1], eye[2], target[0], target[1], target[2], 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glShadeModel(GL_SMOOTH);
        // The field view's light and ambient.
        const GLfloat light[] = {0.0f, -6.0f, 12.0f, 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        const GLfloat ambient[] = {0.8f, 0.8f, 0.8f, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glColor3f(0.32f, 0.55f, 0.22f);
        glBegin(GL_QUADS);
        glVertex3f(-20, -20, 0);
        glVertex3f(20, -20, 0);
        glVertex3f(20, 20, 0);
        glVertex3f(-20, 20, 0);
        glEnd();
        // Yard lines every 0.5 units, to judge sizes by.
        glColor3f(0.92f, 0.92f, 0.92f);
        glBegin(GL_LINES);
        for (int i = -10; i <= 10; ++i)
        {
            glVertex3f(static_cast<float>(i) * 0.5f, -5, 0.001f);
            glVertex3f(static_cast<float>(i) * 0.5f, 5, 0.001f);
        }
        glEnd();
    }

    // Draws the model at the field point, turned by the heading (degrees,
    // counter-clockwise from facing -y), as the field view places figures.
    static void Draw(CallyModel& model, float x, float y, float heading, float lift = 0.0f)
    {
        glPushMatrix();
        glTranslatef(x, y, lift);
        glRotatef(heading, 0, 0, 1);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GEQUAL, 0.1f);
        model.renderMesh(true);
        glDisable(GL_ALPHA_TEST);
        glPopMatrix();
    }

    wxImage Capture() const
    {
        glFinish();
        std::vector<unsigned char> rgb(static_cast<std::size_t>(_width) * _height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, _width, _height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        wxImage image(_width, _height);
        for (int y = 0; y < _height; ++y)
            std::copy(rgb.begin() + static_cast<std::ptrdiff_t>((_height - 1 - y) * _width * 3),
                      rgb.begin() + static_cast<std::ptrdiff_t>((_height - y) * _width * 3),
                      image.GetData() + static_cast<std::ptrdiff_t>(y) * _width * 3);
        return image;
    }

    // Keeps the image as a build artefact (artefacts/<name>.png beside the
    // test programs' working folder).
    static bool Keep(const wxImage& image, const std::string& name)
    {
        std::filesystem::create_directories("artefacts");
        wxImage::AddHandler(new wxPNGHandler);
        return image.SaveFile("artefacts/" + name + ".png", wxBITMAP_TYPE_PNG);
    }

private:
    int _width, _height;
    wxFrame* _frame = nullptr;
    wxGLCanvas* _canvas = nullptr;
    wxGLContext* _context = nullptr;
    bool _current = false;
};

// A kind loaded from the generated files through the kind's loaders and
// scaled as the model control scales it.
inline std::unique_ptr<ModelGroup> LoadKind(const wxString& name, const wxString& folder)
{
    auto group = std::make_unique<ModelGroup>(name);
    if (!group->LoadModelFiles(folder))
        return nullptr;
    group->ScaleCoreModels(kFigureScale);
    return group;
}

// Loads a material file into the core model with its maps' textures; its
// core material id, -1 when it does not load.
inline int LoadMaterial(CalCoreModel& model, const std::string& folder, const std::string& file)
{
    const int id = model.loadCoreMaterial(folder + file);
    if (id < 0)
        return -1;
    CalCoreMaterial* material = model.getCoreMaterial(id);
    CalCoreModelLoader loader;
    for (int map = 0; map < material->getMapCount(); ++map)
    {
        material->setMapUserData(map, nullptr);
        const std::string path = folder + material->getMapFilename(map);
        MaterialTextures::SetMapTexture(*material, map,
                                        map == 0 ? loader.LoadTexture(path) : loader.LoadTextureAlpha(path));
    }
    return id;
}

// Puts the materials of the kind's default uniform into its core models
// as material set 1 (the default uniform's id), by the profile's region
// lines; the number of regions given a material.
inline int DressKindInDefaultUniform(ModelGroup& group)
{
    const std::string kind(group.GetName().utf8_str());
    const std::string folder = "Uniforms/" + kind + "/Stridera/";
    KeyValueFile profile;
    profile.Read("Uniforms/" + kind + "/Stridera.uni");
    int dressed = 0;
    for (const KeyValueFile::Entry& entry : profile.GetEntries())
    {
        const int thread = std::atoi(entry.key.c_str());
        if (thread <= 0)
            continue;
        CalCoreModel* model = thread > 3999 ? group.GetLowerCoreModel() : group.GetUpperCoreModel();
        const int material = LoadMaterial(*model, folder, entry.value);
        if (material >= 0 && model->setCoreMaterialId(thread, 1, material))
            ++dressed;
    }
    return dressed;
}

// Wears material set 1 on both halves; accessory meshes of the default
// uniform (James's shako) are put on the upper half.
inline void WearDefaultUniform(ModelGroup& group, CallyModel& upper, CallyModel& lower)
{
    if (group.GetName() == "James")
    {
        const int shako = group.GetUpperCoreModel()->getCoreMeshId("shako_mesh.xmf");
        upper.GetCalModel()->attachMesh(shako);
    }
    upper.GetCalModel()->setMaterialSet(1);
    lower.GetCalModel()->setMaterialSet(1);
}

// An equipment material of bitmaps/Equipment loaded into the upper core
// model.
inline int EquipmentMaterial(ModelGroup& group, const std::string& file)
{
    return LoadMaterial(*group.GetUpperCoreModel(), "bitmaps/Equipment/", file);
}

// Both kinds loaded and dressed in their default uniforms; either is null
// when it does not load.
struct DressedKinds
{
    std::unique_ptr<ModelGroup> james, sally;
    int jamesRegions = 0, sallyRegions = 0;
};

inline DressedKinds LoadDressedKinds()
{
    DressedKinds kinds{LoadKind("James", "Male01"), LoadKind("Sally", "Sally")};
    if (kinds.james)
        kinds.jamesRegions = DressKindInDefaultUniform(*kinds.james);
    if (kinds.sally)
        kinds.sallyRegions = DressKindInDefaultUniform(*kinds.sally);
    return kinds;
}

// Poses the model at the time of its animations (a time set before the
// mixer's first update is lost, so it is updated first).
inline void PoseAt(CallyModel& model, float time)
{
    model.Update(0.0);
    model.SetAnimationTime(time);
    model.Update(0.0);
}
} // namespace testsupport
