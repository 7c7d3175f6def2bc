// Prop files (".prp") as the props tool reads them: a PropBase pointer, and
// when that fails a Prop written directly. A file read is written again and
// must read back.
#include "equipment/PropBase.h"
#include "support/FuzzTarget.h"
#include "tools/equipment/PropFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PropFile::Read read = PropFile::FromBytes(fuzzsupport::AsText(data, size));
    if (read.ok && read.prop)
    {
        const PropFile::Read again = PropFile::FromBytes(PropFile::ToText(*read.prop));
        if (!again.ok || !again.prop || again.prop->IsMulti() != read.prop->IsMulti())
            std::abort();
    }
    return 0;
}
