#pragma once
// The options tool without its panel: the auto-scroll and log preferences
// and the operative status, each written to the global settings and saved.
// The operative status is switched on only by the operative passphrase,
// checked against its salted hash (the settings may hold another hash in its
// place); the passphrase itself is never kept in the program or logged.

#include <wx/string.h>

class GlobalSettings;

class OptionsControl
{
public:
    enum Option
    {
        kAutoScroll,
        kSendLogs,
        kAskToSendLogs,
        kOperate
    };

    explicit OptionsControl(GlobalSettings& settings) : _settings(settings) {}

    bool Get(Option option) const;
    // Stores and saves the value. Ticking "Operate" asks for the passphrase
    // (masked) and says whether it was right; the result is the stored
    // value, which a cancel or a wrong passphrase leaves off.
    bool Set(Option option, bool value);

    // The salted hash of the operative passphrase.
    static const char* const kOperativePassphraseHash;

    // "<salt>:<hex SHA-256 of salt and passphrase>", for the settings.
    static wxString HashPassphrase(const wxString& passphrase, const wxString& salt);
    // Whether the passphrase matches a stored hash; never for an empty or
    // malformed one.
    static bool MatchesPassphrase(const wxString& passphrase, const wxString& stored);

private:
    void prv_AskForOperative();

    GlobalSettings& _settings;
};
