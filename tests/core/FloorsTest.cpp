// The folders of src/ stand on floors grouped in webs (scripts/floors.txt,
// which scripts/include-graph reads too): the ground, the document (what a
// drill is, with or without a window) and the screen. Folders of one web may
// include each other; no file includes a folder of a web above its own. The
// document asks the screen through core/ViewServices and tells it through
// core/ViewRefresh.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::vector<std::string> kWebs = {"ground", "document", "screen"};

int WebLevel(const std::string& web)
{
    return static_cast<int>(std::find(kWebs.begin(), kWebs.end(), web) - kWebs.begin());
}

// Folder -> level of its web, from the shared list.
std::map<std::string, int> ReadFloors(const std::filesystem::path& list)
{
    std::map<std::string, int> level;
    std::ifstream file(list);
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string folder, web;
        if (words >> folder >> web)
            level[folder] = WebLevel(web);
    }
    return level;
}

std::string FolderOf(const std::string& include)
{
    return include.substr(0, include.find('/'));
}

// "folder/file: include" for each include of a higher web in the folder's files.
void CollectHigherIncludes(const std::filesystem::path& src, const std::string& folder,
                           const std::map<std::string, int>& level, std::vector<std::string>& found)
{
    static const std::regex include(R"(^\s*#\s*include\s+\"([^\"]+)\")");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src / folder))
    {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(file, line))
        {
            if (!std::regex_search(line, match, include))
                continue;
            const auto target = level.find(FolderOf(match[1].str()));
            if (target != level.end() && target->second > level.at(folder))
                found.push_back(std::filesystem::relative(entry.path(), src).string() + ": " + match[1].str());
        }
    }
}

std::string Listed(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    std::ostringstream listed;
    for (const std::string& line : lines)
        listed << "  " << line << "\n";
    return listed.str();
}

class Floors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::is_directory(src / "core")) << src << " is not the source folder";
        level = ReadFloors(testsupport::SourceDir() / "scripts" / "floors.txt");
        ASSERT_FALSE(level.empty()) << "scripts/floors.txt lists no folder";
        for (const auto& [folder, web] : level)
            ASSERT_LT(web, static_cast<int>(kWebs.size())) << folder << " is in no known web";
    }

    const std::filesystem::path src = testsupport::SourceDir() / "src";
    std::map<std::string, int> level;
};
} // namespace

TEST_F(Floors, NoFileIncludesAFolderOfAHigherWeb)
{
    std::vector<std::string> found;
    for (const auto& [folder, web] : level)
        if (web + 1 < static_cast<int>(kWebs.size()) && std::filesystem::is_directory(src / folder))
            CollectHigherIncludes(src, folder, level, found);
    EXPECT_TRUE(found.empty()) << "files that include a folder of a higher web:\n" << Listed(found);
}

TEST_F(Floors, EveryFolderOfTheSourceIsListed)
{
    std::vector<std::string> unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(src))
        if (entry.is_directory() && !level.count(entry.path().filename().string()))
            unlisted.push_back(entry.path().filename().string());
    EXPECT_TRUE(unlisted.empty()) << "folders of src/ with no floor in scripts/floors.txt:\n" << Listed(unlisted);
}
