#pragma once
// The slot that holds the installed implementation of a seam: a small
// interface whose default talks to the toolkit, the system or a higher floor
// of the program, and whose test double records. One slot per seam class,
// alive for the whole process; this is the only way a seam is installed.
//
// A seam class declares `static std::unique_ptr<Seam> MakeDefault();`. A
// default that lives above the seam's folder (the scene, the main window,
// the tools, the toolkit) is named in the one start-up wiring,
// frame/SeamDefaults.cpp; a quiet one that lives beside its seam is defined
// there. Every reader asks `SeamSlot<Seam>::Get()` each time it needs the
// seam and keeps no reference to it: tests replace a seam for one case with
// testsupport::ScopedSeam, and every slot is emptied between tests and at
// exit.

#include <memory>
#include <typeinfo>

#include "core/SingletonRegistry.h"

template <class Seam> class SeamSlot
{
public:
    // The installed implementation; the default when none is installed.
    static Seam& Get()
    {
        std::unique_ptr<Seam>& slot = prv_Slot();
        if (!slot)
        {
            prv_Register();
            slot = Seam::MakeDefault();
        }
        return *slot;
    }

    // Installs the implementation and returns the previous one (null when
    // the default was in use). A null argument puts the default back.
    static std::unique_ptr<Seam> Set(std::unique_ptr<Seam> seam)
    {
        prv_Register();
        std::unique_ptr<Seam> previous = std::move(prv_Slot());
        prv_Slot() = std::move(seam);
        return previous;
    }

private:
    // The slot empties with the other singletons: between tests, so a test
    // that forgets to put the default back does not leak its double into the
    // next, and at exit, before the toolkit goes.
    static void prv_Register()
    {
        static const bool registered =
            (SingletonRegistry::Register(
                 typeid(Seam).name(), [] { prv_Slot().reset(); }, [] { prv_Slot().reset(); }),
             true);
        (void)registered;
    }

    static std::unique_ptr<Seam>& prv_Slot()
    {
        static std::unique_ptr<Seam> installed;
        return installed;
    }
};
