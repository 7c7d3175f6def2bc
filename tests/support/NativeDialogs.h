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

// Answers the toolkit's print dialog as a user who prints to a file: once
// the printers are listed, notes the printer the dialog chose, picks the
// print-to-file printer in the list and notes the file the dialog then
// offers; names the file to print to and prints, or, with no file to print
// to, cancels.
class NativePrintToFile
{
public:
    NativePrintToFile();
    ~NativePrintToFile();
    NativePrintToFile(const NativePrintToFile&) = delete;
    NativePrintToFile& operator=(const NativePrintToFile&) = delete;

    // The file (a URI) the next print dialogs print to; empty: they are
    // cancelled.
    void PrintTo(const std::string& uri) { _file = uri; }

    // Each print dialog's printer as it opened ("" for none), in turn.
    const std::vector<std::string>& OfferedPrinters() const { return _offeredPrinters; }
    // The file (a URI) each print dialog offered once the print-to-file
    // printer was picked, in turn.
    const std::vector<std::string>& OfferedFiles() const { return _offeredFiles; }

private:
    enum class Step
    {
        Listing,
        ChoosingPrinter,
        ChoosingFile
    };
    static int prv_Poll(void* self);

    std::string _file;
    void* _answering = nullptr;
    Step _step = Step::Listing;
    int _waited = 0;
    std::vector<std::string> _offeredPrinters;
    std::vector<std::string> _offeredFiles;
    unsigned _source = 0;
};
} // namespace testsupport
