// A material document as drum and flag packages and uniform profiles hold
// it: read into a drum's material (snare and tenor) and into a uniform's
// part; what a drum writes from what it read must read back to the same
// colours and shininess.
#include "support/FuzzTarget.h"

#include "equipment/Drum.h"
#include "equipment/EquipmentXml.h"
#include "equipment/MaterialXml.h"
#include "equipment/Uniform.h"

#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace
{
bool Parse(const std::string& text, wxXmlDocument& document)
{
    wxMemoryInputStream in(text.data(), text.size());
    return EquipmentXml::Load(in, document);
}

std::string Written(const Drum& drum)
{
    wxStringOutputStream out;
    drum.GetXmlDocumentMaterial().Save(out, 2);
    return out.GetString().utf8_string();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxXmlDocument document;
    if (!Parse(fuzzsupport::AsText(data, size), document))
        return 0;
    Uniform uniform;
    uniform.SetFolder("/fuzz");
    uniform.SetDirectory("Blue/");
    UniformPart part;
    uniform.ParseXmlDocumentMaterial(document, part);

    for (const char* name : {"Snare", "Tenor"})
    {
        Drum drum(name);
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        if (!drum.ParseXmlDocumentMaterial(document, material))
            continue;
        drum.SetCoreMaterial(material);
        const std::string saved = Written(drum);
        wxXmlDocument again;
        Drum reread(name);
        CalCoreMaterialPtr readBack = MaterialXml::NewMaterial();
        if (!Parse(saved, again) || !reread.ParseXmlDocumentMaterial(again, readBack))
            fuzzsupport::Fail("what a drum writes does not read again", saved);
        reread.SetCoreMaterial(readBack);
        const std::string resaved = Written(reread);
        if (resaved != saved)
            fuzzsupport::FailMismatch(saved, resaved);
    }
    return 0;
}
