#pragma once
// The display options of one kind of view (2D views, 3D view, printed-page
// layout): performer style, canvas texture and what is drawn.

#include <boost/serialization/split_member.hpp>

#include "core/ArchiveSupport.h"

class DisplaySettings
{
public:
    // 40 "Full Performer", 41 "Simple 3D", 42 "2D Marquee".
    int GetPerformerStyle() const { return _performerStyle; }
    void SetPerformerStyle(int style) { _performerStyle = style; }
    // 40 "Field / Floor", 41 "Paper". Setting it rebuilds the sky box, the
    // field and the grid.
    int GetCanvasTexture() const { return _canvasTexture; }
    void SetCanvasTexture(int texture);
    // Setting it rebuilds the field, except in the printed-page view.
    bool GetShowCanvasTextures() const { return _showCanvasTextures; }
    void SetShowCanvasTextures(bool show);
    // Setting it rebuilds the grid.
    bool GetShowGrid() const { return _showGrid; }
    void SetShowGrid(bool show);
    bool GetShowGroups() const { return _showGroups; }
    void SetShowGroups(bool show) { _showGroups = show; }
    bool GetShowLabels() const { return _showLabels; }
    void SetShowLabels(bool show) { _showLabels = show; }
    bool GetShowForms() const { return _showForms; }
    void SetShowForms(bool show) { _showForms = show; }
    bool GetShowPathsFrom() const { return _showPathsFrom; }
    void SetShowPathsFrom(bool show) { _showPathsFrom = show; }
    bool GetShowPathsTo() const { return _showPathsTo; }
    void SetShowPathsTo(bool show) { _showPathsTo = show; }
    bool GetShowAllPaths() const { return _showAllPaths; }
    void SetShowAllPaths(bool show) { _showAllPaths = show; }
    bool GetShowPathColours() const { return _showPathColours; }
    void SetShowPathColours(bool show) { _showPathColours = show; }
    bool GetShowScenery() const { return _showScenery; }
    void SetShowScenery(bool show) { _showScenery = show; }
    bool GetAutoFitCamera() const { return _autoFitCamera; }
    void SetAutoFitCamera(bool autoFit) { _autoFitCamera = autoFit; }

    bool operator==(const DisplaySettings& other) const;
    bool operator!=(const DisplaySettings& other) const { return !(*this == other); }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    int _performerStyle = 42;
    int _canvasTexture = 40;
    bool _showCanvasTextures = true;
    bool _showGrid = true;
    bool _showGroups = true;
    bool _showLabels = true;
    bool _showForms = true;
    bool _showPathsFrom = true;
    bool _showPathsTo = true;
    bool _showAllPaths = false;
    bool _showPathColours = true;
    bool _showScenery = true;
    bool _autoFitCamera = true;
};

STRIDERA_ARCHIVE_CLASS(DisplaySettings, 5)
