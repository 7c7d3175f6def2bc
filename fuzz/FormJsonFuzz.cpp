// Forms from JSON through the form factory, as the drill package reader
// hands each element of a subset's "forms" to it.
#include "forms/Form.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError())
        return 0;
    if (document.IsArray())
    {
        for (const auto& element : document.GetArray())
            Form::ImportThisFormRapid(element);
    }
    else
    {
        FormPtr form = Form::ImportThisFormRapid(document);
        if (form)
        {
            // A form read must be usable: copied, placed again, written.
            FormPtr copy = form->Duplicate();
            copy->FindDots();
            rapidjson::Document out;
            out.SetObject();
            copy->EmitJsonRapid(out, out.GetAllocator());
        }
    }
    return 0;
}
