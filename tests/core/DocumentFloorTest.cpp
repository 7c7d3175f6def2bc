// The document (what a drill is, with or without a window) stands below the
// screen: no file in its folders includes a header of the field view, the
// printed page, the main frame or the tools. It asks the screen through
// core/ViewServices and tells it through core/ViewRefresh.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* const kDocument[] = {"motion", "performers", "forms", "sets", "equipment", "models", "undo"};
const char* const kScreen[] = {"view", "print", "frame", "tools"};

bool IsScreenInclude(const std::string& target)
{
    for (const char* folder : kScreen)
        if (target.rfind(std::string(folder) + "/", 0) == 0)
            return true;
    return false;
}

// "folder/file: include" for each include of the screen in the folder's files.
void CollectScreenIncludes(const std::filesystem::path& folder, std::vector<std::string>& found)
{
    static const std::regex include(R"(^\s*#\s*include\s+\"([^\"]+)\")");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(file, line))
            if (std::regex_search(line, match, include) && IsScreenInclude(match[1].str()))
                found.push_back(folder.filename().string() + "/" + entry.path().filename().string() + ": " +
                                match[1].str());
    }
}
} // namespace

TEST(DocumentFloor, NoDocumentFileIncludesTheScreen)
{
    const std::filesystem::path src = testsupport::SourceDir() / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src / "performers")) << src << " is not the source folder";
    std::vector<std::string> found;
    for (const char* folder : kDocument)
        CollectScreenIncludes(src / folder, found);
    std::sort(found.begin(), found.end());
    std::ostringstream listed;
    for (const std::string& line : found)
        listed << "  " << line << "\n";
    EXPECT_TRUE(found.empty()) << "document files that include the screen's folders:\n" << listed.str();
}
