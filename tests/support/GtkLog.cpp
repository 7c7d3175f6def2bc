#include "support/GtkLog.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>

namespace testsupport
{
namespace
{
// The libraries under the toolkit whose complaints are about our windows.
const char* const kDomains[] = {"Gtk", "Gdk", "GLib-GObject", "GLib", "Pango", "GdkPixbuf"};

std::mutex& Guard()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& Caught()
{
    static std::vector<std::string> messages;
    return messages;
}

const char* Field(const GLogField* fields, gsize count, const char* key)
{
    for (gsize i = 0; i < count; ++i)
        if (std::strcmp(fields[i].key, key) == 0 && fields[i].length < 0)
            return static_cast<const char*>(fields[i].value);
    return nullptr;
}

bool Watched(const char* domain)
{
    return domain && std::any_of(std::begin(kDomains), std::end(kDomains),
                                 [domain](const char* watched) { return std::strcmp(domain, watched) == 0; });
}

// Every message passes here, whether it was logged with or without fields
// (GTK logs its own warnings with fields, which no per-domain handler sees).
GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    const char* domain = Field(fields, count, "GLIB_DOMAIN");
    if ((level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) && Watched(domain))
    {
        const char* message = Field(fields, count, "MESSAGE");
        const char* name = (level & G_LOG_LEVEL_CRITICAL) ? "CRITICAL" : "WARNING";
        std::lock_guard<std::mutex> lock(Guard());
        Caught().push_back(std::string(domain) + "-" + name + ": " + (message ? message : ""));
    }
    // Still written where a person running the tests looks.
    return g_log_writer_default(level, fields, count, data);
}

// Fails the test during which the toolkit complained, once the test's own
// tear-down and the singletons' reset have run.
class FailOnToolkitMessages : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { GtkLog::Take(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const std::vector<std::string> messages = GtkLog::Take();
        if (!messages.empty())
            ADD_FAILURE() << "the toolkit complained during the test:\n" << GtkLog::Lines(messages);
    }
};
} // namespace

void GtkLog::Install()
{
    g_log_set_writer_func(Write, nullptr, nullptr);
    // Listeners hear of a test's end in the reverse order of their adding:
    // this one after those added later (which may close windows) and before
    // the result printer, added first, so the test is printed as failed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailOnToolkitMessages);
}

std::vector<std::string> GtkLog::Take()
{
    std::lock_guard<std::mutex> lock(Guard());
    std::vector<std::string> messages;
    messages.swap(Caught());
    return messages;
}

std::string GtkLog::Lines(const std::vector<std::string>& messages)
{
    std::string text;
    for (const std::string& message : messages)
        text += message + "\n";
    return text;
}
} // namespace testsupport
