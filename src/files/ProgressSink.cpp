#include "files/ProgressSink.h"

#include "core/SingletonRegistry.h"
#include "files/ProgressDialogSink.h"

namespace
{
ProgressSink::Factory& CurrentFactory()
{
    static ProgressSink::Factory factory;
    return factory;
}
} // namespace

std::unique_ptr<ProgressSink> ProgressSink::Create(wxWindow* parent, const wxString& title)
{
    if (CurrentFactory())
        return CurrentFactory()(title);
    return std::make_unique<ProgressDialogSink>(parent, title);
}

ProgressSink::Factory ProgressSink::SetFactory(Factory factory)
{
    // A test that forgets to put the dialog back does not leak its double.
    SingletonRegistry::Register(
        "ProgressSink", [] { CurrentFactory() = nullptr; }, [] { CurrentFactory() = nullptr; });
    Factory previous = std::move(CurrentFactory());
    CurrentFactory() = std::move(factory);
    return previous;
}
