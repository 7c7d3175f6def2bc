/*
 * Turns a prop into archive text and back. Writing goes through a base pointer, so the archive
 * records which class the prop really is. Reading makes up to two passes over the same bytes, the
 * second only when the first has thrown, and ReadPass turns the exceptions into a code and text in
 * the result.
 */
#include "tools/equipment/PropFile.h"

#include "app/Misc.h"
#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"

#include <boost/archive/archive_exception.hpp>
#include <wx/log.h>

#include <exception>
#include <functional>
#include <ostream>
#include <sstream>

namespace
{
// One reading pass; false, with the error kept and logged, when it failed.
bool ReadPass(const std::string& bytes, const srd::archive::ArchiveReader& read, PropFile::Read& result)
{
    try
    {
        srd::archive::ReadFromBytes(bytes, read);
        return true;
    }
    catch (const boost::archive::archive_exception& e)
    {
        // This handler must stay before the next one: archive_exception derives from
        // std::exception, and the general handler would lose its code.
        result.code = static_cast<long>(e.code);
        result.what = e.what();
    }
    catch (const std::exception& e)
    {
        result.code = 0;
        result.what = e.what();
    }
    wxLogError("ToolPrPanel::OnButtonLoadProp: EXCEPTION CAUGHT WHILE LOADING, errorcode=%li, errorDesc=%s",
               result.code, result.what);
    return false;
}

void WriteProp(std::ostream& out, const PropBase& prop)
{
    srd::archive::OutputArchive archive(out);
    const PropBase* pointer = &prop;
    archive << pointer;
}
} // namespace

wxString PropFile::Wildcard()
{
    return "Stridera Prop (*.prp)|*.prp|All Files (*.*)|*.*";
}

std::string PropFile::ToText(const PropBase& prop)
{
    std::ostringstream out;
    WriteProp(out, prop);
    return out.str();
}

bool PropFile::Write(const wxString& path, const PropBase& prop)
{
    return srd::misc::WriteFileAtomically(path, [&prop](std::ostream& out) {
        WriteProp(out, prop);
        // The archive has already been destroyed inside WriteProp, so this test also covers what
        // it writes on closing.
        return static_cast<bool>(out);
    });
}

PropFile::Read PropFile::FromBytes(const std::string& bytes)
{
    Read result;
    std::unique_ptr<PropBase> prop;
    const auto asPointer = [&prop](srd::archive::InputArchive& archive) {
        PropBase* read = nullptr;
        archive >> read;
        prop.reset(read);
    };
    if (!ReadPass(bytes, asPointer, result))
    {
        prop.reset();
        // The bytes are read again from their start, this time into an existing object. A second
        // failure overwrites the code and text of the first.
        auto single = std::make_unique<Prop>();
        const auto asObject = [&single](srd::archive::InputArchive& archive) { archive >> *single; };
        if (!ReadPass(bytes, asObject, result))
            return result;
        prop = std::move(single);
    }
    // Clears the error a failed first pass may have left, so a successful result carries none.
    result.ok = true;
    result.code = 0;
    result.what.clear();
    result.prop = std::move(prop);
    return result;
}

PropFile::Read PropFile::FromFile(const wxString& path)
{
    std::string bytes;
    // A file that cannot be read fails each pass as the archive fails on a
    // stream it cannot read: at its first token, with an input stream error.
    if (!srd::archive::ReadFileBytes(path, bytes))
        return FromBytes(std::string());
    return FromBytes(bytes);
}
