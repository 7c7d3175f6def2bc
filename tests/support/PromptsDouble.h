#pragma once
// Answers the application's prompts in tests and records what was said.

#include <wx/cmndata.h>
#include <wx/defs.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"

class PromptsDouble : public UserPrompts
{
public:
    struct Record
    {
        std::vector<wxString> asked;
        // The style of each question asked, beside its message.
        std::vector<long> askedStyles;
        std::vector<wxString> told;
        std::vector<wxString> fileFolders;
        // The answers of the file choosers, in turn; once they run out, the
        // file the double was installed with.
        std::deque<wxString> files;
        std::vector<wxArrayString> choices;
        // The number-entry questions (caption, value, min, max) and the
        // number they are answered with.
        struct NumberAsked
        {
            wxString caption;
            long value, min, max;
        };
        std::vector<NumberAsked> numbers;
        long numberAnswer = -1;
        int beeps = 0;
        // The page setups shown, and what the user changes in them.
        std::vector<wxPageSetupDialogData> pageSetups;
        std::function<void(wxPageSetupDialogData&)> setUpPage;
    };

    // Installs a double and returns what it will record.
    static std::shared_ptr<Record> Install(int answer = wxNO, const wxString& file = wxString(), int choice = -1)
    {
        auto record = std::make_shared<Record>();
        SeamSlot<UserPrompts>::Set(std::make_unique<PromptsDouble>(record, answer, file, choice));
        return record;
    }

    PromptsDouble(std::shared_ptr<Record> record, int answer, const wxString& file, int choice)
        : _record(std::move(record)), _answer(answer), _file(file), _choice(choice)
    {
    }

    int Ask(const wxString& message, const wxString&, long style) override
    {
        _record->asked.push_back(message);
        _record->askedStyles.push_back(style);
        return _answer;
    }
    void Tell(const wxString& message, const wxString&) override { _record->told.push_back(message); }
    wxString ChooseFileToOpen(const wxString&, const wxString& folder, const wxString&) override
    {
        return prv_ChooseFile(folder);
    }
    wxString ChooseFileToSave(const wxString&, const wxString& folder, const wxString&) override
    {
        return prv_ChooseFile(folder);
    }
    // The offer to send the log: Send when the double answers Yes.
    SendLogAnswer AskToSendLog() override
    {
        _record->asked.push_back("send the log");
        return _answer == wxYES ? SendLogAnswer::Send : SendLogAnswer::DontSend;
    }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString& choices) override
    {
        _record->choices.push_back(choices);
        return _choice;
    }

    long AskNumber(const wxString&, const wxString&, const wxString& caption, long value, long min,
                   long max) override
    {
        _record->numbers.push_back({caption, value, min, max});
        return _record->numberAnswer;
    }
    void SetUpPage(wxPageSetupDialogData& data) override
    {
        _record->pageSetups.push_back(data);
        if (_record->setUpPage)
            _record->setUpPage(data);
    }
    void Beep() override { ++_record->beeps; }

private:
    wxString prv_ChooseFile(const wxString& folder)
    {
        _record->fileFolders.push_back(folder);
        if (_record->files.empty())
            return _file;
        const wxString next = _record->files.front();
        _record->files.pop_front();
        return next;
    }

    std::shared_ptr<Record> _record;
    int _answer;
    wxString _file;
    int _choice;
};
