/*
 * Holds the setters that have to redraw something, the comparison and the versioned archive code
 * of one set of display options. A setter stores its value and then asks the SettingsViews in use
 * to rebuild what depends on it. Loading writes straight to the fields, so it triggers no rebuild.
 */
#include "app/DisplaySettings.h"

#include "app/SettingsViews.h"
#include "core/Archives.h"
#include "core/SeamSlot.h"

void DisplaySettings::SetCanvasTexture(int texture)
{
    // Stored before the rebuilding, so that a view which reads this object meanwhile finds the new
    // value.
    _canvasTexture = texture;
    SettingsViews& views = SeamSlot<SettingsViews>::Get();
    views.CreateSkyboxTextures();
    views.CreateField();
    views.CreateGrid();
}

void DisplaySettings::SetShowCanvasTextures(bool show)
{
    _showCanvasTextures = show;
    SettingsViews& views = SeamSlot<SettingsViews>::Get();
    if (views.GetViewMode() != 700)
        views.CreateField();
}

void DisplaySettings::SetShowGrid(bool show)
{
    _showGrid = show;
    SeamSlot<SettingsViews>::Get().CreateGrid();
}

bool DisplaySettings::operator==(const DisplaySettings& other) const
{
    // A field added to the class has to be added here too, or two sets that differ only in it
    // compare as equal.
    return _performerStyle == other._performerStyle && _canvasTexture == other._canvasTexture &&
           _showCanvasTextures == other._showCanvasTextures && _showGrid == other._showGrid &&
           _showGroups == other._showGroups && _showLabels == other._showLabels &&
           _showForms == other._showForms && _showPathsFrom == other._showPathsFrom &&
           _showPathsTo == other._showPathsTo && _showAllPaths == other._showAllPaths &&
           _showPathColours == other._showPathColours && _showScenery == other._showScenery &&
           _autoFitCamera == other._autoFitCamera;
}

template <class Archive>
void DisplaySettings::save(Archive& ar, const unsigned int) const
{
    ar << _performerStyle << _canvasTexture << _showGrid << _showGroups << _showLabels << _showForms
       << _showPathsFrom << _showPathsTo;
    // These came with versions 1 to 5, one each, and stand in the order in which load tests for
    // them.
    ar << _showCanvasTextures << _showScenery << _showAllPaths << _showPathColours << _autoFitCamera;
}

template <class Archive>
void DisplaySettings::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<DisplaySettings>(version, "DisplaySettings");
    ar >> _performerStyle >> _canvasTexture >> _showGrid >> _showGroups >> _showLabels >> _showForms >>
        _showPathsFrom >> _showPathsTo;
    // An archive of version 3 supplies the fields up to _showAllPaths; _showPathColours and
    // _autoFitCamera keep the values they had before the load.
    if (version >= 1)
        ar >> _showCanvasTextures;
    if (version >= 2)
        ar >> _showScenery;
    if (version >= 3)
        ar >> _showAllPaths;
    if (version >= 4)
        ar >> _showPathColours;
    if (version >= 5)
        ar >> _autoFitCamera;
}

// The template bodies are visible only in this source file, so each archive type in use needs its
// instantiation here.
template void DisplaySettings::save(srd::archive::OutputArchive&, const unsigned int) const;
template void DisplaySettings::load(srd::archive::InputArchive&, const unsigned int);
