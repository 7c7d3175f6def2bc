/*
 * Reads and writes the preferences, saving the settings after each write. Switching the operative
 * status on takes a detour: Set asks for a passphrase, which is hashed with the salt of the stored
 * hash and compared with it, and only a match sets the status. Set then reads the option back, so
 * the caller sees what was really stored.
 */
#include "tools/view/OptionsControl.h"

#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "platform/Sha256.h"

#include <wx/defs.h>
#include <wx/translation.h>

const char* const OptionsControl::kOperativePassphraseHash =
    "stridera-operatives:65e87a91d9c40e84a80312780c1140fc64895c4e784a560667e4293cfbc214d8";

bool OptionsControl::Get(Option option) const
{
    const AdministrationSettings& admin = *_settings.GetAdministrationSettings();
    switch (option)
    {
    case kAutoScroll:
        return _settings.GetAutoScroll();
    case kSendLogs:
        return admin.GetSendLogs();
    case kAskToSendLogs:
        return admin.GetAskToSendLogs();
    case kOperate:
        return admin.GetOperative();
    }
    return false;
}

bool OptionsControl::Set(Option option, bool value)
{
    AdministrationSettings& admin = *_settings.GetAdministrationSettings();
    switch (option)
    {
    case kAutoScroll:
        _settings.SetAutoScroll(value);
        break;
    case kSendLogs:
        admin.SetSendLogs(value);
        break;
    case kAskToSendLogs:
        admin.SetAskToSendLogs(value);
        break;
    case kOperate:
        // Only switching on needs the passphrase; switching off is immediate.
        if (value)
            prv_AskForOperative();
        else
            admin.SetOperative(false);
        break;
    }
    // Clearing the operative status is saved at once too, so a crash
    // cannot bring it back.
    _settings.Save();
    // Read back rather than returning value: after a refused passphrase the two differ, and the
    // check box must follow the setting.
    return Get(option);
}

void OptionsControl::prv_AskForOperative()
{
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    wxString entered;
    if (!prompts.AskPassword(_("Please enter the password to enable Stridera Operative Status."),
                             _("Stridera Operatives password"), entered))
        return;
    // A hash in the settings takes precedence; the built-in one serves only when that is empty.
    const wxString& stored = _settings.GetOperativePassphraseHash();
    if (MatchesPassphrase(entered, stored.empty() ? wxString(kOperativePassphraseHash) : stored))
    {
        _settings.GetAdministrationSettings()->SetOperative(true);
        prompts.Ask(_("Stridera Operative Status has been enabled"), _("Congratulations!"), wxOK | wxICON_INFORMATION);
    }
    else
    {
        prompts.Ask(_("You have not entered the correct password."), _("Invalid password"), wxOK | wxICON_INFORMATION);
    }
}

wxString OptionsControl::HashPassphrase(const wxString& passphrase, const wxString& salt)
{
    // Salt and passphrase are joined as UTF-8 with nothing between them. Changing the order or
    // encoding would invalidate every stored hash.
    const std::string text = std::string(salt.utf8_str()) + std::string(passphrase.utf8_str());
    return salt + ":" + wxString::FromUTF8(srd::net::Sha256::OfText(text));
}

bool OptionsControl::MatchesPassphrase(const wxString& passphrase, const wxString& stored)
{
    // The first colon ends the salt, so a salt must not contain one: "a:b:<hash>" would be hashed
    // with salt "a" and never match. A text with no colon, or nothing after it, is refused.
    const int colon = stored.Find(':');
    if (colon == wxNOT_FOUND || static_cast<size_t>(colon) + 1 >= stored.length())
        return false;
    return HashPassphrase(passphrase, stored.Left(static_cast<size_t>(colon))) == stored;
}
