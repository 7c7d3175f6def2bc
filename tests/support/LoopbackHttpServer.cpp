/*
 * Drives a separate server process through two files: the canned replies are written out as JSON
 * for it to read, and the requests it received are read back from its log. The table of replies in
 * memory is the source, and each change writes the whole routes file again. Both files are put in
 * place before the process is started, since their paths are its first arguments.
 */
#include "support/LoopbackHttpServer.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

namespace testsupport
{
LoopbackHttpServer::LoopbackHttpServer(const std::string& folder, bool tls)
    : _routesPath(folder + "/routes.json"), _logPath(folder + "/requests.log")
{
    prv_WriteRoutes();
    ClearRequests();
    std::vector<std::string> arguments{_routesPath, _logPath};
    if (tls)
    {
        _scheme = "https";
        // Without a certificate no process is started, so GetPort gives 0.
        if (!LoopbackProcess::MakeSelfSignedCertificate(folder))
            return;
        arguments.push_back(folder + "/cert.pem");
        arguments.push_back(folder + "/key.pem");
    }
    _process = std::make_unique<LoopbackProcess>("loopback_http.py", arguments);
}

std::string LoopbackHttpServer::GetUrl(const std::string& path) const
{
    return _scheme + "://127.0.0.1:" + std::to_string(GetPort()) + path;
}

void LoopbackHttpServer::SetReply(const std::string& path, const CannedReply& reply)
{
    for (auto& entry : _replies)
        if (entry.first == path)
        {
            // Replacing the entry keeps each path once in the table, and so once as a key of the
            // JSON object.
            entry.second = reply;
            prv_WriteRoutes();
            return;
        }
    _replies.emplace_back(path, reply);
    prv_WriteRoutes();
}

void LoopbackHttpServer::ClearReplies()
{
    _replies.clear();
    prv_WriteRoutes();
}

std::vector<std::string> LoopbackHttpServer::GetRequests() const
{
    // The log is read afresh on each call; a log that can't be opened gives an empty list.
    std::vector<std::string> lines;
    std::ifstream in(_logPath);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void LoopbackHttpServer::ClearRequests()
{
    std::ofstream(_logPath, std::ios::trunc);
}

void LoopbackHttpServer::prv_WriteRoutes() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& entry : _replies)
    {
        writer.Key(entry.first.c_str());
        writer.StartObject();
        writer.Key("status");
        writer.Int(entry.second.status);
        writer.Key("body");
        // The length is passed so that a body with a zero byte goes out whole.
        writer.String(entry.second.body.c_str(), static_cast<rapidjson::SizeType>(entry.second.body.size()));
        writer.Key("repeat");
        writer.Int(entry.second.repeat);
        writer.Key("delay");
        writer.Double(entry.second.delaySeconds);
        writer.Key("noLength");
        writer.Bool(entry.second.noLength);
        writer.Key("chunks");
        writer.Int(entry.second.chunks);
        writer.Key("chunkDelay");
        writer.Double(entry.second.chunkDelaySeconds);
        writer.Key("location");
        writer.String(entry.second.location.c_str());
        writer.EndObject();
    }
    writer.EndObject();
    // Written whole and renamed, so the server never reads half a file.
    const std::string temporary = _routesPath + ".new";
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the rename.
    std::ofstream(temporary, std::ios::trunc) << buffer.GetString();
    std::rename(temporary.c_str(), _routesPath.c_str());
}
} // namespace testsupport
