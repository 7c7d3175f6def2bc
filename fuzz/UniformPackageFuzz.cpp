// A uniform package through the import into a content folder of its own: a
// damaged or hostile package writes nothing outside the kind folders of
// "Uniforms", leaves no link and no temporary file, writes nothing at all
// when it is refused, and the profile it names is a file it wrote.
#include "equipment/UniformImport.h"
#include "support/FuzzTarget.h"

#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
const fs::path& Root()
{
    static const fs::path root = [] {
        const wxString file = wxFileName::CreateTempFileName("stridera-fuzz-uniform");
        wxRemoveFile(file);
        return fs::path(file.utf8_string());
    }();
    return root;
}

// Every file lies in a kind folder of "Uniforms"; nothing is a link.
bool OnlyUniformFiles(const fs::path& content)
{
    for (auto it = fs::recursive_directory_iterator(content); it != fs::recursive_directory_iterator(); ++it)
    {
        if (it->is_symlink())
            return false;
        const fs::path relative = fs::relative(it->path(), content);
        const auto parts = std::distance(relative.begin(), relative.end());
        if (*relative.begin() != "Uniforms" || (it->is_regular_file() && parts < 3))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path content = Root() / "content";
    const fs::path package = Root() / "in.uniform";
    fs::remove_all(content);
    fs::create_directories(content);
    std::ofstream(package, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    UniformImport import(wxString::FromUTF8(content.string()),
                         [](const wxString&) { return UniformImport::Answer::YesToAll; });
    const UniformImport::Result result = import.Import(wxString::FromUTF8(package.string()), true);
    for (const auto& entry : fs::directory_iterator(Root()))
        if (entry.path() != content && entry.path() != package)
            fuzzsupport::Fail("something was written beside the content folder", entry.path().string());
    if (!OnlyUniformFiles(content))
        fuzzsupport::Fail("a file lies outside the uniform folders", content.string());
    if (result == UniformImport::Result::kRefused && !fs::is_empty(content))
        fuzzsupport::Fail("a refused package wrote files", content.string());
    const std::string profile = import.GetProfile().utf8_string();
    if (!profile.empty() && (!fs::is_regular_file(profile) || fs::path(profile).extension() != ".uni"))
        fuzzsupport::Fail("the profile taken is no profile written", profile);
    return 0;
}
