#pragma once
// Installs a test double in a seam's slot for as long as it lives and puts
// back what was installed before. The double is reached through -> and *.
//
//   testsupport::ScopedSeam<UserPrompts, PromptsDouble> prompts(wxYES);
//   ...
//   EXPECT_EQ(1u, prompts->asked.size());

#include <memory>
#include <utility>

#include "core/SeamSlot.h"

namespace testsupport
{
template <class Seam, class Double = Seam> class ScopedSeam
{
public:
    template <class... Args> explicit ScopedSeam(Args&&... args)
    {
        auto seam = std::make_unique<Double>(std::forward<Args>(args)...);
        _double = seam.get();
        _previous = SeamSlot<Seam>::Set(std::move(seam));
    }
    ~ScopedSeam() { SeamSlot<Seam>::Set(std::move(_previous)); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

    Double* operator->() const { return _double; }
    Double& operator*() const { return *_double; }

private:
    Double* _double = nullptr;
    std::unique_ptr<Seam> _previous;
};
} // namespace testsupport
