#pragma once
// The uniform editor without its window, on the musicians' kind and the
// shipped default uniform copied into the test's content folder as the
// start copies it.

#include "app/ContentFolders.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "support/PromptsDouble.h"
#include "tools/equipment/ToolUEPanel.h"
#include "view/Gui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class UniformEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path target(srd::misc::GetSrdUniformsDir().utf8_string());
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy("Uniforms", target, std::filesystem::copy_options::recursive);
        panel = std::make_unique<ToolUEPanel>(*GetGui());
        group = panel->GetModelGroup();
        ASSERT_TRUE(group);
        ASSERT_TRUE(panel->GetUniform());
    }

    std::shared_ptr<PromptsDouble::Record> prompts = PromptsDouble::Install(wxOK);
    std::unique_ptr<ToolUEPanel> panel;
    ModelGroup* group = nullptr;
};
