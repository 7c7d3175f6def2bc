// Forms from a text archive through the form factory, and pods of forms as
// the forms file stores them.
#include "core/Archives.h"
#include "forms/Form.h"
#include "forms/FormPod.h"
#include "support/FuzzTarget.h"

#include <exception>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        FormPtr form = Form::LoadThisForm(archive);
        if (form)
            form->Duplicate()->FindDots();
    }
    catch (const std::exception&)
    {
    }
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        FormPod pod;
        archive >> pod;
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
