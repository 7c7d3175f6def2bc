/*
 * Holds a prop's shape, look and place, draws it in 3D and on the 2D page, and stores it as JSON
 * or in an archive. A prop is a box, a cut-out or a Cal3D model, and _type decides whether the six
 * faces in _textures or the shared _model are drawn. SetType clears the faces or loads the model
 * named by _modelName, so code that reads a prop has to mind the order of type, name and faces.
 * Pictures go from LoadTexture through a PropTexture to prv_DrawFace. _size holds half extents,
 * and the box stands on its position instead of being centred on it.
 */
#include "equipment/Prop.h"

#include "app/GlobalSettings.h"
#include "core/Archives.h"
#include "core/ImageFile.h"
#include "core/PictureDecoder.h"
#include "app/ContentFolders.h"
#include "core/FileComponent.h"
#include "equipment/PropModels.h"
#include "equipment/PropTextureLookup.h"
#include "models/CallyMale.h"
#include "core/GlMatrix.h"

#include <GL/gl.h>
#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/corematerial.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>
#include <cal3d/submesh.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <vector>
#include <cmath>

STRIDERA_EXPORT_IMPLEMENT(Prop)

// The loaded model of a model prop: the drawable instance goes before the
// core model it is built on.
class PropModel
{
public:
    // Shared with every prop of the same model, unless the prop's own.
    std::shared_ptr<CalCoreModel> core;
    // True when core came from PropModels::Load and not from PropModels::Get. SetModelTransparency
    // recolours materials only when this is set.
    bool ownCore = false;
    std::unique_ptr<CallyMale> model;

    ~PropModel() { model.reset(); }

    // Whether the model, drawn at the current GL transform, would fall
    // wholly outside the view: its bones never move, so the box around its
    // vertices is found once, at its first draw.
    bool IsOutsideView()
    {
        if (!_boundsFound)
        {
            // Set before the search, so a search that fails is not repeated at each draw.
            // _hasBounds then stays false and the model counts as visible.
            _boundsFound = true;
            _hasBounds = prv_FindBounds();
        }
        return _hasBounds && GlMatrix::CurrentClip().IsBoxOutsideClip(_low, _high);
    }

private:
    // Walks the vertices of each submesh the renderer can select and grows _low and _high around
    // them. False when there is no renderer or not a single vertex, in which case the two corners
    // mean nothing.
    bool prv_FindBounds()
    {
        CalRenderer* renderer = model && model->GetCalModel() ? model->GetCalModel()->getRenderer() : nullptr;
        // From here on endRendering has to be reached, so the loops below skip a submesh with
        // continue and do not return.
        if (!renderer || !renderer->beginRendering())
            return false;
        bool any = false;
        std::vector<float> xyz;
        for (int mesh = 0; mesh < renderer->getMeshCount(); ++mesh)
            for (int submesh = 0; submesh < renderer->getSubmeshCount(mesh); ++submesh)
            {
                if (!renderer->selectMeshSubmesh(mesh, submesh) || renderer->getVertexCount() <= 0)
                    continue;
                // getVertices writes three floats for each vertex, so the buffer must have its
                // full size beforehand.
                xyz.resize(static_cast<std::size_t>(renderer->getVertexCount()) * 3);
                const int count = renderer->getVertices(xyz.data());
                for (int i = 0; i < count; ++i)
                {
                    const VECTOR3 p(xyz[i * 3], xyz[i * 3 + 1], xyz[i * 3 + 2]);
                    // The first vertex sets both corners. Starting from the corners' initial
                    // values would draw that point into the box even where the model is far from
                    // it.
                    _low = any ? VECTOR3(std::min(_low.x, p.x), std::min(_low.y, p.y), std::min(_low.z, p.z)) : p;
                    _high = any ? VECTOR3(std::max(_high.x, p.x), std::max(_high.y, p.y), std::max(_high.z, p.z)) : p;
                    any = true;
                }
            }
        renderer->endRendering();
        return any;
    }

    bool _boundsFound = false;
    bool _hasBounds = false;
    VECTOR3 _low;
    VECTOR3 _high;
};

namespace
{
// The keys of the faces in the JSON "images" object, indexed by slot. They must keep the order of
// Face, and changing a key makes stored pictures go unread.
const char* const kFaceNames[Prop::kFaces] = {"front", "back", "top", "left", "right", "bottom"};

// The values index _textures, kFaceNames and kFaceCorners, and the archive stores the faces in
// this order without naming the slot, so they cannot be renumbered.
enum Face
{
    kFront = 0,
    kBack = 1,
    kTop = 2,
    kLeft = 3,
    kRight = 4,
    kBottom = 5
};

// The box corners P0-P7 of the half sizes, and each face's corners by slot.
VECTOR3 Corner(const VECTOR3& s, int index)
{
    // x and y run from minus to plus the half size, while z runs from 0 to twice it, which puts
    // the foot of the box at height 0. For half sizes (1, 2, 3), corner 2 is (1, -2, 6).
    static const float kSigns[8][3] = {{-1, -1, 0}, {-1, -1, 2}, {1, -1, 2}, {1, -1, 0},
                                       {1, 1, 0},   {1, 1, 2},   {-1, 1, 2}, {-1, 1, 0}};
    const float* k = kSigns[index];
    return VECTOR3(k[0] * s.x, k[1] * s.y, k[2] * s.z);
}

// The corners of a face go with the texture coordinates in prv_DrawFace: upper left of the
// picture, lower left, lower right, upper right. The front takes corners 1, 0, 3, 2, all at
// negative y. The left face lies at positive x and the right one at negative x, as seen by the
// prop when it looks along its front.
const int kFaceCorners[Prop::kFaces][4] = {{1, 0, 3, 2}, {5, 4, 7, 6}, {6, 1, 2, 5},
                                           {2, 3, 4, 5}, {6, 7, 0, 1}, {7, 0, 3, 4}};
// Pairs of corners whose signs differ in one axis only. The first seven follow the corners from 0
// to 7, the other five close the box.
const int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6},
                           {6, 7}, {0, 3}, {0, 7}, {1, 6}, {2, 5}, {4, 7}};

// The pixels of a face's texture: with alpha only for a cut-out whose image
// has it.
TexturePixels FacePixels(const wxImage& image, bool withAlpha)
{
    TexturePixels pixels;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    const std::size_t count = static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
    const unsigned char* rgb = image.GetData();
    // The caller may ask for alpha only when the image has an alpha channel, since GetAlpha
    // returns null otherwise. wxImage keeps colour and alpha in separate arrays, so they are
    // interleaved here into four bytes a pixel.
    if (withAlpha)
    {
        const unsigned char* alpha = image.GetAlpha();
        pixels.format = TexturePixels::Format::Rgba;
        pixels.bytes.resize(count * 4);
        for (std::size_t i = 0; i < count; ++i)
        {
            pixels.bytes[i * 4] = rgb[i * 3];
            pixels.bytes[i * 4 + 1] = rgb[i * 3 + 1];
            pixels.bytes[i * 4 + 2] = rgb[i * 3 + 2];
            pixels.bytes[i * 4 + 3] = alpha[i];
        }
    }
    else
    {
        pixels.format = TexturePixels::Format::Rgb;
        pixels.bytes.assign(rgb, rgb + count * 3);
    }
    return pixels;
}

VECTOR2 Turned(float x, float y, float degrees)
{
    // Degrees to radians. A positive angle turns anticlockwise where y points up: (1, 0) turned by
    // 90 gives (0, 1).
    const double a = degrees * 0.01745329251994329577;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return VECTOR2(static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c));
}
} // namespace

Prop::Prop() = default;

Prop::Prop(const VECTOR3& size, const VECTOR3& colour) : _size(size), _colour(colour)
{
}

// The copy shares the loaded model through the shared pointer, so copying a prop reads no file.
Prop::Prop(const Prop& other)
    : PropBase(other), _size(other._size), _colour(other._colour), _type(other._type), _modelName(other._modelName),
      _textures(other._textures), _isStandable(other._isStandable), _angle(other._angle), _position(other._position),
      _model(other._model)
{
}

Prop::~Prop()
{
    UnloadModel();
}

Prop& Prop::operator=(const Prop& other)
{
    // The faces are copied with their shared textures and kept, and so is the
    // model: the undo of a prop change restores the previous prop through
    // this assignment, pictures and model included.
    if (&other == this)
        return *this;
    _textures = other._textures;
    _size = other._size;
    _colour = other._colour;
    _type = other._type;
    _modelName = other._modelName;
    _model = other._model;
    // The other prop may name a model it has not loaded; loading is then tried again here.
    // _modelName and _type have to be assigned before this point.
    if (_type == kPropModel && !_model)
        LoadModel(_modelName);
    _isStandable = other._isStandable;
    _angle = other._angle;
    _position = other._position;
    return *this;
}

void Prop::SetType(int type, bool force)
{
    // force is for the archive, where the type read may equal the current one although the model
    // still has to be loaded or the faces cleared.
    if (type == _type && !force)
        return;
    if (_type == kPropModel)
        UnloadModel();
    // A model is loaded by the name already in _modelName, so the name must be set before the
    // type. Any other type clears all six faces, so pictures must be set after it.
    _type = type;
    if (type == kPropModel)
        LoadModel(_modelName);
    else
        ResetTextures();
}

// ---------------------------------------------------------------- model

wxString Prop::ModelConfiguration(const wxString& name)
{
    const wxString given = NativeModelName(name);
    // A name without a folder is looked up among the program's models: "Marimba" becomes
    // "data/Pit/Marimba.cfg". A name with a folder is taken as the path itself, extension
    // included, and has to pass the folder check below.
    const bool bare = !given.Contains(wxFileName::GetPathSeparator());
    const wxString path = bare ? "data/Pit/" + given + ".cfg" : given;
    if (given.empty() || !wxFileName::FileExists(path))
        return wxString();
    // A drill or a prop file from somebody else names a model file; only
    // the program's models and the user's own content are read.
    if (!bare && !srd::path::IsStrictlyInside(path, "data") &&
        !srd::path::IsStrictlyInside(path, srd::misc::GetSrdDocumentsDir()))
    {
        wxLogError(_("The prop model \"%s\" was not loaded: it lies outside the program's data and the Stridera "
                     "folder of your documents."),
                   name);
        return wxString();
    }
    return path;
}

wxString Prop::NativeModelName(const wxString& name)
{
    // Names may have been written with the separator of another system, so both kinds are turned
    // into that of this one. ModelConfiguration relies on it when it tells bare names from paths.
    wxString native = name;
    native.Replace("\\", wxFileName::GetPathSeparator());
    native.Replace("/", wxFileName::GetPathSeparator());
    return native;
}

wxString Prop::ArchivedModelName(const wxString& name)
{
    // Older files kept where the model file lay on the machine that wrote
    // them ("C:\\...\\data\\Pit\\Marimba.cfg"): the model is the one of that
    // name among the program's own. A name with a folder that leads to a
    // model here (one a package gave) is kept, so that it loads again.
    const wxString native = NativeModelName(name);
    if (!native.Contains(wxFileName::GetPathSeparator()))
        return native;
    // ModelConfiguration logs an error for a path outside the allowed folders. Here that is only a
    // question with a fallback, so the message is held back.
    wxLogNull quiet;
    if (!ModelConfiguration(native).empty())
        return native;
    // Folder and extension are dropped, so the example above becomes "Marimba", which
    // ModelConfiguration looks up in data/Pit.
    return wxFileName(native).GetName();
}

bool Prop::LoadModel(const wxString& name)
{
    return prv_LoadModel(name, false);
}

bool Prop::prv_LoadModel(const wxString& name, bool ownCore)
{
    // The old model goes first, whatever happens next: a load that fails leaves the prop without a
    // model, not with the previous one.
    UnloadModel();
    const wxString path = ModelConfiguration(name);
    if (path.empty())
        return false;
    // Built up in a local pointer and handed to _model at the end, so a half-built model is never
    // seen by the drawing code.
    auto loaded = std::make_shared<PropModel>();
    loaded->core = ownCore ? PropModels::Load(path) : PropModels::Get(path);
    loaded->ownCore = ownCore;
    if (!loaded->core)
        return false;
    // The instance is given only a plain pointer to the core model, which is why PropModel holds
    // on to core for as long as the instance lives.
    loaded->model = std::make_unique<CallyMale>(loaded->core.get(), wxString());
    // Each submesh of mesh 0 shows the material its thread names.
    CalMesh* mesh = loaded->model->GetCalModel()->getMesh(0);
    // The two submesh counts come from different objects, so the loop stops at the smaller one.
    CalCoreMesh* coreMesh = loaded->core->getCoreMesh(0);
    if (mesh && coreMesh)
        for (int i = 0; i < mesh->getSubmeshCount() && i < coreMesh->getCoreSubmeshCount(); ++i)
            mesh->getSubmesh(i)->setCoreMaterialId(coreMesh->getCoreSubmesh(i)->getCoreMaterialThreadId());
    _model = std::move(loaded);
    return true;
}

CalCoreModel* Prop::GetCoreModel() const
{
    return _model ? _model->core.get() : nullptr;
}

void Prop::UnloadModel()
{
    _model.reset();
}

void Prop::SetModelTransparency(float alpha)
{
    if (_type != kPropModel || !_model)
        return;
    // The colours are this prop's alone: a model shared with other props is
    // read again for it first.
    if (!_model->ownCore && !prv_LoadModel(_modelName, true))
        return;
    // White in all three colour channels, so only the alpha varies. It is clamped and then
    // truncated: 0.5 gives 127, and 2.0 gives 255.
    CalCoreMaterial::Color colour;
    colour.red = colour.green = colour.blue = 255;
    colour.alpha = static_cast<unsigned char>(static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    // Fetched only now, because prv_LoadModel above may have replaced _model and with it the core
    // model.
    CalCoreModel& core = *_model->core;
    for (int i = 0; i < core.getCoreMaterialCount(); ++i)
        if (CalCoreMaterial* material = core.getCoreMaterial(i))
        {
            material->setDiffuseColor(colour);
            material->setAmbientColor(colour);
            material->setSpecularColor(colour);
        }
}

// ---------------------------------------------------------------- textures

bool Prop::prv_LoadImage(const wxString& path, wxImage& image)
{
    if (!wxFileName::FileExists(path))
    {
        wxLogError("Prop::prv_LoadImage: image %s Does Not Exist!", path);
        return false;
    }
    // A face's path may name any file and comes with prop files, drills and
    // archives from other people: only one that reads as a picture (of a
    // bounded size) is used.
    if (PictureDecoder::DecodeFile(path, image))
        return true;
    wxLogError("Prop::prv_LoadImage: image %s exists but will not load.", path);
    return false;
}

bool Prop::LoadTexture(const wxString& path, int slot, bool mirror)
{
    // An empty path fails without a message; ReloadTextures counts on this for faces that have no
    // picture.
    if (slot < 0 || slot >= kFaces || path.empty())
        return false;
    wxImage image;
    // Stays empty until one of the candidates loads. A candidate that is missing or unreadable is
    // logged and the next one is tried.
    wxString loaded;
    for (const wxString& place : PropTextureLookup::Candidates(path))
        if (prv_LoadImage(place, image))
        {
            loaded = place;
            break;
        }
    if (loaded.empty())
    {
        // Reached only when no candidate gave a picture. An empty answer, or a file that does not
        // load either, leaves the face as it was.
        const wxString located = PropTextureLookup::AskForMissing(path);
        if (located.empty() || !prv_LoadImage(located, image))
            return false;
        loaded = located;
    }
    PropTexture& face = _textures[slot];
    VECTOR2 extent;
    // Sized on its own variable, so the mirrored back below starts from the picture as it was read
    // and gets an extent of its own.
    wxImage sized = image;
    ImageFile::SizeForGL(sized, extent);
    face.SetImage(sized);
    // The path kept is the one the picture was found at, which may differ from the one asked for.
    face.SetPath(loaded);
    // prv_DrawFace uses this extent as the highest texture coordinates of the face.
    face.SetScale(extent);
    GenerateGLTexture(slot);
    if (mirror && _type == kPropCutout && slot == kFront)
    {
        PropTexture& back = _textures[kBack];
        // Flipped left to right, so that the back's outline coincides with the front's when the
        // cut-out is seen from behind.
        wxImage mirrored = image.Mirror(true);
        VECTOR2 backExtent;
        ImageFile::SizeForGL(mirrored, backExtent);
        back.SetImage(mirrored);
        // An empty path marks the back as a mirror of the front: ReloadTextures reads it that way
        // and makes the back again from the front.
        back.SetPath(wxString());
        back.SetScale(backExtent);
        GenerateGLTexture(kBack);
    }
    return true;
}

void Prop::SetTexture(const wxImage& image, int slot)
{
    if (slot < 0 || slot >= kFaces)
        return;
    PropTexture& face = _textures[slot];
    face.SetImage(image);
    // The picture did not come from a file, so the face has no path and ReloadTextures has nothing
    // to read it from again.
    face.SetPath(wxString());
    face.SetScale(VECTOR2(1.0f, 1.0f));
    GenerateGLTexture(slot);
}

void Prop::GenerateGLTexture(int slot)
{
    if (slot < 0 || slot >= kFaces)
        return;
    PropTexture& face = _textures[slot];
    const wxImage& image = face.GetImage();
    // Texture id 0 means no texture; the face is then drawn in the current colour.
    if (!image.IsOk())
    {
        face.SetTextureId(0);
        return;
    }
    // Whether alpha is kept depends on the type at this moment, so _type has to be right before
    // pictures are loaded. A box drops the alpha of its pictures.
    face.SetTexturePixels(FacePixels(image, image.HasAlpha() && _type == kPropCutout));
}

void Prop::ResetTextures()
{
    for (PropTexture& face : _textures)
        face.Reset();
}

void Prop::ReloadTextures()
{
    // Asked once, before the loop. Slot 0 is the front, so in a cut-out with an empty back path
    // the back is already filled by the time the loop reaches slot 1.
    const bool mirror = _textures[kBack].GetPath().empty();
    for (int slot = 0; slot < kFaces; ++slot)
    {
        PropTexture& face = _textures[slot];
        if (LoadTexture(face.GetPath(), slot, mirror))
            continue;
        // The back has no path of its own, so LoadTexture refused it; clearing it here would throw
        // away the mirrored picture just made.
        if (slot == kBack && mirror && _type == kPropCutout)
            continue;
        // A face whose picture cannot be had keeps its path and whether it
        // is shown, so that saving the document drops neither; it shows no
        // picture.
        face.SetImage(wxImage());
        face.SetTextureId(0);
    }
}

// ---------------------------------------------------------------- drawing

void Prop::prv_DrawFace(int slot) const
{
    const PropTexture& face = _textures[slot];
    const bool textured =
        GlobalSettings::GetInstance()->GetPropTexturesEnabled() && face.IsEnabled() && face.HasTexture();
    // With id 0 the quad is still drawn, in the colour the caller set: the prop's colour for a
    // box, a transparent one for a cut-out.
    const GLuint texture = textured ? face.GetTextureId() : 0;
    if (texture != 0)
    {
        // Saves colour, enabled states and texture binding, so that the next face without a
        // picture finds the caller's colour again. White keeps the picture from being tinted.
        glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    const VECTOR2& st = face.GetScale();
    // Entry i belongs to corner i of the face's row in kFaceCorners; changing one order without
    // the other turns or flips the pictures.
    const float coordinates[4][2] = {{0.0f, 0.0f}, {0.0f, st.y}, {st.x, st.y}, {st.x, 0.0f}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i)
    {
        const VECTOR3 p = Corner(_size, kFaceCorners[slot][i]);
        glTexCoord2f(coordinates[i][0], coordinates[i][1]);
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
    // Popped only when something was pushed, under the same condition as above.
    if (texture != 0)
        glPopAttrib();
}

void Prop::Draw3D(unsigned int, bool selected, const VECTOR3& highlight, float lineWidth)
{
    glPushMatrix();
    glTranslatef(_position.x, _position.y, _position.z);
    // OpenGL applies the later call to the vertices first: the prop turns about its own vertical
    // axis and is then moved to its position. Swapped, it would swing around the origin.
    glRotatef(_angle, 0.0f, 0.0f, 1.0f);
    if (_type == kPropModel && _model)
    {
        // The venues around the field lie mostly outside a view of it: the
        // model is not skinned and sent to the GL to be clipped away whole.
        if (!selected && _model->IsOutsideView())
        {
            // Each way out of this method needs its own glPopMatrix, or the props drawn afterwards
            // would inherit this one's transform.
            glPopMatrix();
            return;
        }
        _model->model->renderMesh(true);
        if (selected)
            DrawEdges(true, highlight, lineWidth);
        glPopMatrix();
        return;
    }
    // A model prop whose model is not loaded gets here as well and is drawn as a box of its size,
    // with edges only when selected.
    const bool cutout = _type == kPropCutout;
    if (cutout)
    {
        // The test drops see-through parts entirely instead of blending them, so the faces need no
        // sorting by depth. Alpha 179 of 255 (0.702) passes, 178 (0.698) does not.
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GEQUAL, 0.7f);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor3f(_colour.x, _colour.y, _colour.z);
    // A cut-out's faces without a picture fail the alpha test.
    if (cutout)
        glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    glLineWidth(1.0f);
    if (cutout)
        prv_DrawFace(kBottom);
    if (!cutout || _textures[kBack].IsEnabled())
        prv_DrawFace(kBack);
    for (int slot : {kLeft, kRight, kFront, kTop})
        prv_DrawFace(slot);
    // Drawn before the matrix is popped, since the corners are in the prop's own coordinates.
    DrawEdges(selected, highlight, lineWidth);
    glPopMatrix();
    if (cutout)
        glDisable(GL_ALPHA_TEST);
}

void Prop::DrawEdges(bool selected, const VECTOR3& colour, float lineWidth) const
{
    // A box shows black edges even when it is not selected; a cut-out or model shows edges only as
    // a highlight.
    if (_type != kPropRectangularPrism && !selected)
        return;
    // Alpha 1 lets the lines pass the alpha test, which is still enabled while a cut-out's edges
    // are drawn.
    if (selected)
        glColor4f(colour.x, colour.y, colour.z, 1.0f);
    else
        glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glLineWidth(lineWidth);
    glBegin(GL_LINES);
    for (const auto& edge : kEdges)
        for (int end : edge)
        {
            const VECTOR3 p = Corner(_size, end);
            glVertex3f(p.x, p.y, p.z);
        }
    glEnd();
    glLineWidth(1.0f);
}

wxColour Prop::GetPageColour() const
{
    // Expects channels from 0 to 1 and truncates: 0.5 gives 127.
    auto channel = [](float value) { return static_cast<unsigned char>(static_cast<int>(value * 255.0f)); };
    return wxColour(channel(_colour.x), channel(_colour.y), channel(_colour.z), 255);
}

void Prop::Draw2D(wxDC& dc, bool noHighlight, bool selected, float facing, const wxPoint& origin) const
{
    // The view's facing turns the whole field, so it applies to both position and outline; the
    // prop's own angle turns the outline only.
    const float turn = facing + _angle;
    const VECTOR2 offset = Turned(_position.x, _position.y, facing);
    // One unit is 100 page units, and y is negated because the page's y points down. With facing 0
    // and origin (0, 0), position (1, 2) lands at (100, -200).
    const float cx = offset.x * 100.0f + static_cast<float>(origin.x);
    const float cy = offset.y * -100.0f + static_cast<float>(origin.y);
    // _size is already half the width and depth, so these reach from the centre to the sides.
    const float hx = _size.x * 100.0f;
    const float hy = _size.y * 100.0f;
    if (!selected || noHighlight)
    {
        const GlobalSettings* settings = GlobalSettings::GetInstance();
        const wxColour colour = settings->GetColorAllPerformers() ? settings->GetColorAllColour() : GetPageColour();
        dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    }
    else
    {
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxRED_BRUSH);
    }
    // The page's y points down, so the corners turn the other way.
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    wxPoint points[4];
    for (int i = 0; i < 4; ++i)
    {
        const VECTOR2 p = Turned(corners[i][0], corners[i][1], -turn);
        points[i] = wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The points are relative to the prop's centre; DrawPolygon adds the centre as its offset.
    dc.DrawPolygon(4, points, static_cast<wxCoord>(cx), static_cast<wxCoord>(cy), wxODDEVEN_RULE);
}

wxString Prop::GetTypeName() const
{
    switch (_type)
    {
    case kPropRectangularPrism:
        return "rectangularPrism";
    case kPropModel:
        return "model";
    // ImportJsonRapid likewise takes any name it does not know for a cut-out, so the names here
    // and there have to be changed together.
    default:
        return "cutout";
    }
}

// Gives the height of the prop's top above its foot when the point is over it, else 0. The heights
// of position and base are not added.
float Prop::GetStandHeight(const VECTOR3& point, const VECTOR3& base, float rotation) const
{
    if (!_isStandable)
        return 0.0f;
    // The prop's centre is its position turned by rotation about base. The point is then taken
    // relative to that centre and turned back by both angles, so it can be compared with the
    // unturned half sizes. With half sizes (1, 1, 0.5), position (3, 0), rotation 90, angle 0 and
    // base at the origin, the centre is (0, 3); the point (0.5, 3) becomes (0, -0.5), which is
    // inside, and the result is 1.
    const VECTOR2 offset = Turned(_position.x, _position.y, rotation);
    const VECTOR2 d = Turned(point.x - (base.x + offset.x), point.y - (base.y + offset.y), -(rotation + _angle));
    // A point exactly on a side does not count as being on the prop.
    if (-_size.x < d.x && d.x < _size.x && -_size.y < d.y && d.y < _size.y)
        return 2.0f * _size.z;
    return 0.0f;
}

// ---------------------------------------------------------------- JSON

void Prop::EmitPropObject(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    object.SetObject();
    // Size is written times 20 and position times 10: the extra factor of two turns half sizes
    // into full ones, so a half width of 0.5 is written as 10. ImportJsonRapid divides by the same
    // numbers.
    rapidjson::Value size;
    (_size * 20.0f).EmitJsonRapid(size, allocator, true);
    object.AddMember("size", size, allocator);
    rapidjson::Value colour;
    _colour.EmitJsonRapid(colour, allocator, true);
    object.AddMember("color", colour, allocator);
    const wxString typeName = GetTypeName();
    const wxScopedCharBuffer type = typeName.utf8_str();
    // Given the allocator, the value copies the characters, so it does not depend on the buffer,
    // which ends with this function.
    object.AddMember("type", rapidjson::Value(type.data(), allocator), allocator);
    if (_type == kPropModel)
    {
        const wxScopedCharBuffer model = _modelName.utf8_str();
        object.AddMember("modelName", rapidjson::Value(model.data(), allocator), allocator);
    }
    else
    {
        rapidjson::Value images(rapidjson::kObjectType);
        for (int i = 0; i < kFaces; ++i)
        {
            rapidjson::Value face(rapidjson::kObjectType);
            _textures[i].EmitJsonRapid(face, allocator);
            // StringRef does not copy the key; that is fine for kFaceNames, whose literals live as
            // long as the program.
            images.AddMember(rapidjson::StringRef(kFaceNames[i]), face, allocator);
        }
        object.AddMember("images", images, allocator);
    }
    object.AddMember("isStandable", _isStandable, allocator);
    object.AddMember("angle", static_cast<double>(_angle), allocator);
    rapidjson::Value position;
    (_position * 10.0f).EmitJsonRapid(position, allocator, false);
    object.AddMember("position", position, allocator);
}

void Prop::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    // The prop is wrapped in an array of one. ImportJsonRapid does not read this wrapping: it
    // expects the inner object that EmitPropObject makes.
    rapidjson::Value props(rapidjson::kArrayType);
    rapidjson::Value own;
    EmitPropObject(own, allocator);
    props.PushBack(own, allocator);
    object.AddMember("props", props, allocator);
}

void Prop::ImportJsonRapid(const rapidjson::Value& value)
{
    // A value that is no object leaves the prop untouched. Further down, a missing size resets it,
    // while a missing colour, angle, position or isStandable keeps what the prop had.
    if (!value.IsObject())
        return;
    auto it = value.FindMember("size");
    if (it != value.MemberEnd() && it->value.IsArray())
    {
        VECTOR3 size;
        size.ImportJsonRapid(it->value);
        _size = size / 20.0f;
    }
    else
        _size = VECTOR3();

    wxString typeText;
    it = value.FindMember("type");
    if (it != value.MemberEnd() && it->value.IsString())
        typeText = wxString::FromUTF8(it->value.GetString(), it->value.GetStringLength());
    const int type = typeText == "rectangularPrism" ? kPropRectangularPrism
                     : typeText == "model"          ? kPropModel
                                                    : kPropCutout;

    if (type != kPropModel)
    {
        if (_type == kPropModel)
            UnloadModel();
        // Set directly, because SetType would clear the faces, and set before ReloadTextures,
        // which needs the type for alpha and for the mirrored back.
        _type = type;
        it = value.FindMember("images");
        if (it != value.MemberEnd() && it->value.IsObject())
            for (int i = 0; i < kFaces; ++i)
            {
                auto face = it->value.FindMember(kFaceNames[i]);
                if (face != it->value.MemberEnd() && face->value.IsObject())
                    _textures[i].ImportJsonRapid(face->value);
            }
        // The faces read above brought only their stored data; the pictures are loaded from their
        // paths here.
        ReloadTextures();
    }
    else
    {
        it = value.FindMember("modelName");
        if (it != value.MemberEnd() && it->value.IsString())
            _modelName = NativeModelName(wxString::FromUTF8(it->value.GetString(), it->value.GetStringLength()));
    }
    // Changes nothing for a box or cut-out, whose type is already set. A prop that now becomes a
    // model loads it here, so modelName has to be read first.
    SetType(type, false);

    it = value.FindMember("color");
    if (it != value.MemberEnd() && it->value.IsArray())
        _colour.ImportJsonRapid(it->value);
    it = value.FindMember("isStandable");
    if (it != value.MemberEnd() && it->value.IsBool())
        SetStandable(it->value.GetBool());
    it = value.FindMember("angle");
    if (it != value.MemberEnd() && it->value.IsNumber())
    {
        // RapidJSON does not count a whole number such as 90 as a double, so integers need a
        // branch of their own.
        if (it->value.IsDouble())
            _angle = static_cast<float>(it->value.GetDouble());
        else if (it->value.IsInt())
            _angle = static_cast<float>(it->value.GetInt());
    }
    it = value.FindMember("position");
    if (it != value.MemberEnd() && it->value.IsArray())
    {
        VECTOR3 position;
        position.ImportJsonRapid(it->value);
        _position = position / 10.0f;
    }
}

// ---------------------------------------------------------------- archive

template <class Archive>
void Prop::save(Archive& ar, unsigned int) const
{
    // The items that follow have no count or length of their own for the faces: load reads them in
    // exactly this order from version 4 on, so a change here needs a new version and a branch
    // there.
    const float angle = srd::archive::Finite(_angle, "Prop angle");
    ar << boost::serialization::make_nvp("size", _size);
    ar << boost::serialization::make_nvp("colour", _colour);
    ar << boost::serialization::make_nvp("type", _type);
    ar << boost::serialization::make_nvp("modelName", _modelName);
    for (const PropTexture& face : _textures)
        ar << boost::serialization::make_nvp("face", face);
    ar << boost::serialization::make_nvp("isStandable", _isStandable);
    ar << boost::serialization::make_nvp("angle", angle);
    ar << boost::serialization::make_nvp("position", _position);
    ar << boost::serialization::make_nvp("PropBase", boost::serialization::base_object<PropBase>(*this));
}

// Reads each layout the format has had. Version 0 has three faces and no type; 1 adds the type as
// a flag and the model name; 2 stores whole faces, five of them; 3 stores the type as a number; 4
// adds the bottom face, standing, angle, position and the base class. The items must be read in
// stored order, even where their use comes later.
template <class Archive>
void Prop::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<Prop>(version, "Prop");
    // Old archives kept three faces, read before the type; they survive the
    // type being applied below.
    std::array<PropTexture, 3> oldFaces;
    // These layouts keep the faces in pieces: three scales, then three enabled flags, and the
    // three paths only after size and colour.
    if (version < 2)
    {
        for (PropTexture& face : oldFaces)
        {
            VECTOR2 scale;
            ar >> boost::serialization::make_nvp("scale", scale);
            face.SetScale(scale);
        }
        for (PropTexture& face : oldFaces)
        {
            bool enabled = false;
            ar >> boost::serialization::make_nvp("enabled", enabled);
            face.SetEnabled(enabled);
        }
    }
    ar >> boost::serialization::make_nvp("size", _size);
    ar >> boost::serialization::make_nvp("colour", _colour);
    if (version < 2)
        for (PropTexture& face : oldFaces)
        {
            std::string path;
            ar >> boost::serialization::make_nvp("path", path);
            face.SetPath(srd::archive::BytesToText(path));
        }

    // Version 0 stores no type, so its props stay boxes.
    int type = kPropRectangularPrism;
    if (version >= 1)
    {
        if (version < 3)
        {
            bool isModel = false;
            ar >> boost::serialization::make_nvp("type", isModel);
            type = isModel ? kPropModel : kPropRectangularPrism;
        }
        else
            ar >> boost::serialization::make_nvp("type", type);
        wxString model;
        ar >> boost::serialization::make_nvp("modelName", model);
        _modelName = ArchivedModelName(model);
    }
    else
        _size.x /= 2.0f; // version 0 kept the full width
    // Checked before the type is applied, so a number outside the known kinds ends the load
    // instead of being stored in _type.
    if (type < kPropRectangularPrism || type > kPropCutout)
        throw srd::archive::Error("Prop: unknown prop type");
    // Forced, because the prop may already have this type. It needs _modelName, read above, and
    // clears the faces of a box or cut-out, so these are filled in only afterwards.
    SetType(type, true);

    // The three old faces are the front, back and top, slots 0 to 2.
    if (version < 2)
        for (int i = 0; i < 3; ++i)
            _textures[i] = oldFaces[i];
    else
    {
        // Before version 4 there was no bottom face; as the last slot it can simply be left out.
        const int faces = version >= 4 ? kFaces : kFaces - 1;
        for (int i = 0; i < faces; ++i)
            ar >> boost::serialization::make_nvp("face", _textures[i]);
    }
    // Runs once type and paths are both in place, as the archive brings no finished textures.
    ReloadTextures();

    if (version < 4)
    {
        // Older archives end here, so the fields they lack get fixed values in case the prop held
        // others before, and the base class is not read.
        _isStandable = false;
        _angle = 0.0f;
        _position = VECTOR3();
        return;
    }
    ar >> boost::serialization::make_nvp("isStandable", _isStandable);
    ar >> boost::serialization::make_nvp("angle", _angle);
    ar >> boost::serialization::make_nvp("position", _position);
    ar >> boost::serialization::make_nvp("PropBase", boost::serialization::base_object<PropBase>(*this));
}

// The bodies of save and load are visible in this file only, so they are instantiated here for the
// two archive types; otherwise code elsewhere that uses them would not link.
template void Prop::save(srd::archive::OutputArchive&, unsigned int) const;
template void Prop::load(srd::archive::InputArchive&, unsigned int);
