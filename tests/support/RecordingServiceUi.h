#pragma once
// A stand-in for the web service's dialogs: records what would be shown and
// answers with preset choices, so no modal window is ever opened.

#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/ServiceReply.h"
#include "app/WebServiceUi.h"

namespace testsupport
{
class RecordingServiceUi : public WebServiceUi
{
public:
    // Answer to a notification by its title (default: 0, Dismiss).
    std::map<wxString, int> choices;
    std::vector<ServiceNotification> notifications;

    int historyCalls = 0;
    rapidjson::Document history;
    std::vector<wxString> historyMessages;

    // (version, html, plain) of every release-notes dialog.
    std::vector<std::vector<wxString>> releaseNotes;

    bool acceptUpdate = true;
    std::vector<UpdateResponse> offers;
    // Progress reports; the answer turns false from this percentage on.
    std::vector<int> progress;
    int cancelAtPercent = 1000;
    bool progressEnded = false;
    std::vector<wxString> saved;
    std::vector<wxString> failures;

    void ShowReleaseNotes(const wxString& version, const wxString& html, const wxString& plain) override
    {
        releaseNotes.push_back({version, html, plain});
    }

    int ShowNotification(const ServiceNotification& notification) override
    {
        notifications.push_back(notification);
        auto found = choices.find(notification.title);
        return found == choices.end() ? 0 : found->second;
    }

    void ShowNotificationHistory(const rapidjson::Value& value) override
    {
        ++historyCalls;
        history.CopyFrom(value, history.GetAllocator());
    }

    void ShowNotificationHistoryMessage(const wxString& message) override { historyMessages.push_back(message); }

    bool OfferUpdate(const UpdateResponse& offer) override
    {
        offers.push_back(offer);
        return acceptUpdate;
    }

    bool ShowDownloadProgress(int percent) override
    {
        progress.push_back(percent);
        return percent < cancelAtPercent;
    }

    void EndDownloadProgress() override { progressEnded = true; }
    void ShowDownloadSaved(const wxString& path) override { saved.push_back(path); }
    void ShowDownloadFailed(const wxString& message) override { failures.push_back(message); }
};
} // namespace testsupport
