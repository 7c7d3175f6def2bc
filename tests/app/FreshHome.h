#pragma once
// A home folder of its own for each test case of the application shell:
// STRIDERA_HOME points at a fresh folder and every singleton starts anew, so
// settings, logs and content folders of one case never reach the next.

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "core/SingletonRegistry.h"

class FreshHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxGetEnv("STRIDERA_HOME", &_previousHome);
        _home = wxFileName::CreateTempFileName(_previousHome + "/home-");
        wxRemoveFile(_home);
        wxFileName::Mkdir(_home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxSetEnv("STRIDERA_HOME", _home);
        SingletonRegistry::ResetAll();
    }

    void TearDown() override
    {
        SingletonRegistry::ResetAll();
        wxSetEnv("STRIDERA_HOME", _previousHome);
    }

    wxString _home;

private:
    wxString _previousHome;
};
