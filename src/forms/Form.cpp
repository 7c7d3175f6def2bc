#include "forms/Form.h"

#include <wx/tokenzr.h>

namespace
{
// The whole text as an int, or false.
bool ReadInt(const wxString& text, int& value)
{
    long number = 0;
    if (!text.ToLong(&number) || number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}
} // namespace

bool Form::ParseFormName(const wxString& name, int& set, int& subset, int& formNumber)
{
    if (!name.StartsWith("Form ") && !name.StartsWith("BullPen"))
        return false;

    // Word, form number, word, set, word, subset; anything after is ignored.
    wxStringTokenizer tokens(name, " \t\r\n", wxTOKEN_STRTOK);
    wxString items[6];
    for (wxString& item : items)
    {
        if (!tokens.HasMoreTokens())
            return false;
        item = tokens.GetNextToken();
    }
    int number = 0;
    int setRead = 0;
    int subsetRead = 0;
    if (!ReadInt(items[1], number) || !ReadInt(items[3], setRead) || !ReadInt(items[5], subsetRead))
        return false;
    formNumber = number;
    set = setRead;
    subset = subsetRead;
    return true;
}
