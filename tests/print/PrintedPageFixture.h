#pragma once
// A drill of three sets with two performers, shown by a printed-page view of
// 1000 by 700 pixels on Letter paper (landscape, 10 mm margins), and a way to
// draw its page into a bitmap as the screen or a printer gets it.

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "print/PageSetupSource.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/ScopedSeam.h"

#include <gtest/gtest.h>

#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>

// A page setup of the test's own.
class FixedPageSetup : public PageSetupSource
{
public:
    FixedPageSetup()
    {
        wxPrintData print;
        print.SetPaperId(wxPAPER_LETTER);
        data = wxPageSetupDialogData(print);
        data.SetMarginTopLeft(wxPoint(10, 10));
        data.SetMarginBottomRight(wxPoint(10, 10));
    }
    wxPageSetupDialogData* GetPageSetupData() override { return &data; }
    wxPageSetupDialogData data;
};

class PrintedPageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        setup = std::make_unique<testsupport::ScopedSeam<PageSetupSource, FixedPageSetup>>();
        wxInitAllImageHandlers();
        GlobalSettings::GetInstance()->GetPrintData().SetOrientation(wxLANDSCAPE);
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int i = 0; i < 3; ++i)
            sets.AddNewSet(16, -1, false, true);
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        list->AddNewPerformer(-10.0f, -5.0f, "James");
        list->AddNewPerformer(12.0f, 4.0f, "James");
        list->SetAllPositionsToCurrentCount();
        sets.SetCurrentSetAndCount(1, 0);
        frame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), wxSize(1020, 760));
        page = new DrillPanel(frame);
        page->SetSize(0, 0, 1000, 700);
        // The whole field on the page, centred.
        for (int set = 1; set <= 3; ++set)
            sets.GetSubset(set, 0)->SetPrintUserScale(0.07, 0.07);
        page->CalculatePageLayout(wxSize(1000, 700));
        page->CenterPage();
    }
    void TearDown() override
    {
        frame->Destroy();
        setup.reset();
        SingletonRegistry::ResetAll();
    }

    static void ShowGrid(bool show) { GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowGrid(show); }

    // The page as a printer's bitmap (printing) or the screen draws it.
    wxImage Draw(bool printing, const wxRect* update = nullptr)
    {
        wxBitmap bitmap(1000, 700, 24);
        {
            wxMemoryDC dc(bitmap);
            page->SetPrinting(printing);
            page->DrawDrillPage(dc, update);
            page->SetPrinting(false);
        }
        return bitmap.ConvertToImage();
    }

    // Pixels darker than light grey in the box around the point.
    static int Ink(const wxImage& image, const wxPoint& at, int radius)
    {
        int ink = 0;
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x)
                if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                    image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 600)
                    ++ink;
        return ink;
    }

    std::unique_ptr<testsupport::ScopedSeam<PageSetupSource, FixedPageSetup>> setup;
    wxFrame* frame = nullptr;
    DrillPanel* page = nullptr;
};
