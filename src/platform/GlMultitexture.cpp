#include "platform/GlMultitexture.h"

// From GL/glx.h, which is not included: it brings the X11 macros (None,
// Status, Bool) into the sources compiled in the same batch.
extern "C" void (*glXGetProcAddressARB(const unsigned char* name))();

namespace
{
using UnitFunction = void (*)(unsigned);

UnitFunction activeTexture = nullptr;
UnitFunction clientActiveTexture = nullptr;

UnitFunction Find(const char* name)
{
    return reinterpret_cast<UnitFunction>(glXGetProcAddressARB(reinterpret_cast<const unsigned char*>(name)));
}
} // namespace

bool GlMultitexture::Load()
{
    if (!activeTexture)
        activeTexture = Find("glActiveTextureARB");
    if (!clientActiveTexture)
        clientActiveTexture = Find("glClientActiveTextureARB");
    return activeTexture && clientActiveTexture;
}

void GlMultitexture::ActiveTexture(unsigned unit)
{
    if (activeTexture || Load())
        activeTexture(unit);
}

void GlMultitexture::ClientActiveTexture(unsigned unit)
{
    if (clientActiveTexture || Load())
        clientActiveTexture(unit);
}
