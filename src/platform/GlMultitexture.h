#pragma once
// The two multitexture entry points the model renderer switches texture
// units with, obtained from the GL driver once a context exists and kept for
// the whole run (they are an extension's, which the GL library need not
// export).

class GlMultitexture
{
public:
    // Obtains the entry points when they are not yet; true when both are
    // there. Needs a GL context current the first time.
    static bool Load();
    // glActiveTextureARB and glClientActiveTextureARB; nothing while they
    // could not be obtained.
    static void ActiveTexture(unsigned unit);
    static void ClientActiveTexture(unsigned unit);
};
