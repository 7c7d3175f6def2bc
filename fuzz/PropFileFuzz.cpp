// Prop files (".prp") as the props tool reads them: a PropBase pointer, and
// when that fails a Prop written directly. A file read is written again and
// must read back. Its faces' pictures then go into a show archive as its
// export stores them: only pictures of the folders the file may name (its
// own and the content folder) are stored, never another file it names.
#include "support/FreshState.h"

#include "app/ContentFolders.h"
#include "core/FileComponent.h"
#include "equipment/Prop.h"
#include "equipment/PropBase.h"
#include "equipment/PropMulti.h"
#include "equipment/PropTextureExport.h"
#include "support/FuzzTarget.h"
#include "tools/equipment/PropFile.h"

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <vector>

namespace
{
std::vector<Prop*> PropsOf(PropBase& base)
{
    std::vector<Prop*> props;
    if (!base.IsMulti())
        props.push_back(static_cast<Prop*>(&base));
    else
        for (int i = 0; i < static_cast<PropMulti&>(base).GetCount(); ++i)
            props.push_back(static_cast<PropMulti&>(base).GetProp(i));
    return props;
}

bool MayName(const wxString& picture, const wxString& folder)
{
    return srd::path::IsStrictlyInside(picture, folder) ||
           srd::path::IsStrictlyInside(picture, srd::misc::GetSrdDocumentsDir());
}

// Stores the faces' pictures as a show archive export does; a face whose
// path now names an entry had its picture stored.
void CheckStoredPictures(PropBase& base, const wxString& folder)
{
    const std::vector<Prop*> props = PropsOf(base);
    std::vector<wxString> before;
    for (Prop* prop : props)
        for (int face = 0; face < Prop::kFaces; ++face)
            before.push_back(prop->GetFace(face).GetPath());
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory, -1, wxConvUTF8);
        std::set<wxString> names;
        ZipEntrySources sources;
        if (base.IsMulti())
            ExportPropMultiTexturesToZip(static_cast<PropMulti&>(base), zip, names, sources);
        else
            ExportPropTexturesToZip(static_cast<Prop&>(base), zip, names, sources);
    }
    std::size_t i = 0;
    for (Prop* prop : props)
        for (int face = 0; face < Prop::kFaces; ++face, ++i)
        {
            const wxString& stored = prop->GetFace(face).GetPath();
            if (stored == before[i] || !stored.StartsWith("Props/"))
                continue;
            wxString source = before[i];
            wxFileName name(source);
            name.MakeAbsolute(folder);
            if (!MayName(name.GetFullPath(), folder))
                fuzzsupport::Fail("an archive stores a file the prop file may not name", source.utf8_string());
        }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A face whose picture is missing asks the user, who answers No.
    fuzzsupport::InstallSilentSeams();
    const wxString& path = fuzzsupport::InputFile("stridera-prop", ".prp", data, size);
    const PropFile::Read read = PropFile::FromFile(path);
    if (read.ok && read.prop)
    {
        const PropFile::Read again = PropFile::FromBytes(PropFile::ToText(*read.prop));
        if (!again.ok || !again.prop || again.prop->IsMulti() != read.prop->IsMulti())
            std::abort();
        CheckStoredPictures(*read.prop, wxFileName(path).GetPath());
    }
    return 0;
}
