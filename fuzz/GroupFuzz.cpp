// Groups from a text archive (through the base pointer, as the performer
// list and subsets read them, and the older plain record) and a group array
// from JSON.
#include "core/Archives.h"
#include "performers/GroupData.h"
#include "performers/Groups.h"
#include "performers/PerformerGroup.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

#include <exception>
#include <memory>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        Group* group = nullptr;
        archive >> group;
        std::unique_ptr<Group> owned(group);
    }
    catch (const std::exception&)
    {
    }
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        PerformerGroup group("fuzz");
        archive >> group;
    }
    catch (const std::exception&)
    {
    }
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        GroupData data;
        archive >> data;
    }
    catch (const std::exception&)
    {
    }

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError())
    {
        Groups groups;
        groups.ImportJsonRapid(document);
        std::unique_ptr<Group>(Group::ImportThisGroupRapid(document));
    }
    return 0;
}
