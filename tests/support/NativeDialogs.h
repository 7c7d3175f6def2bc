#pragma once
// Answers the toolkit's native modal dialogs (the print and page setup
// dialogs of GTK), which are no windows of the toolkit's own: while one is
// alive, any such dialog shown is cancelled as a user's Cancel button would,
// from inside its modal loop.

#include <string>
#include <vector>

namespace testsupport
{
class NativeDialogCanceller
{
public:
    NativeDialogCanceller();
    ~NativeDialogCanceller();
    NativeDialogCanceller(const NativeDialogCanceller&) = delete;
    NativeDialogCanceller& operator=(const NativeDialogCanceller&) = delete;

    // The type names of the dialogs cancelled, in turn ("GtkPrintUnixDialog").
    const std::vector<std::string>& Cancelled() const { return _cancelled; }
    // The file each print dialog offered to print to, as a file URI, in
    // turn; empty where it offered none (its printer was no file).
    const std::vector<std::string>& OfferedFiles() const { return _offeredFiles; }

private:
    static int prv_Poll(void* self);

    std::vector<std::string> _cancelled;
    std::vector<std::string> _offeredFiles;
    unsigned _source = 0;
};
} // namespace testsupport
