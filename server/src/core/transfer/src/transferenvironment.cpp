#include "pemoservertransfer/transferenvironment.h"

#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercfg/servercfg.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string dataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share";
}

// The path without "." and ".." and with the symbolic links of its existing part
// resolved; empty when that fails.
fs::path normalised(const fs::path& path)
{
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    if (error)
        return fs::path();
    return result.lexically_normal();
}

} // namespace

std::shared_ptr<TransferEnvironment> TransferEnvironment::makeDefault()
{
    auto environment = std::make_shared<TransferEnvironment>();
    environment->replyRoute = [](const std::string& port, Message reply) {
        TCPConnectionClient::instance()->responseToClient(port, std::move(reply));
    };
    // Decided by the peer address of the client's registering connection, never by
    // the connection key the client sends.
    environment->isLocalClient = [](const std::string& clientKey) {
        return TCPConnectionClient::instance()->isClientPeerLocal(clientKey);
    };
    const ServerCfg& cfg = ServerCfg::instance();
    std::string company = cfg.getCompanyName();
    std::string program = cfg.getProgramName();
    environment->dataFolder = dataHome() + "/" + (company.empty() ? "Bexwood" : company) + "/" +
        (program.empty() ? "KorvoServer" : program) + "/data";
    environment->deviceOnlineCheckInterval = cfg.getDevOnLineCheckInterval();
    return environment;
}

void TransferEnvironment::reply(const std::string& port, Message message) const
{
    if (replyRoute && message)
        replyRoute(port, std::move(message));
}

bool TransferEnvironment::clientIsLocal(const std::string& clientKey) const
{
    return isLocalClient && isLocalClient(clientKey);
}

bool resolveDataFolderPath(const std::string& dataFolder, const std::string& requested, std::string& resolved)
{
    resolved.clear();
    if (dataFolder.empty() || requested.empty())
        return false;
    fs::path folder = normalised(fs::absolute(fs::path(dataFolder)));
    if (!folder.empty() && !folder.has_filename())
        folder = folder.parent_path(); // a trailing separator
    if (folder.empty())
        return false;
    fs::path candidate(requested);
    if (candidate.is_relative())
        candidate = folder / candidate;
    candidate = normalised(candidate);
    // Inside means: the folder's components are a strict prefix of the candidate's.
    const auto [folderEnd, candidatePart] = std::mismatch(folder.begin(), folder.end(), candidate.begin(), candidate.end());
    if (folderEnd != folder.end() || candidatePart == candidate.end() || candidatePart->empty())
        return false;
    // Links of the existing part are resolved above; a link still in the path points
    // at nothing that exists (a dangling link), and writing through it would leave the
    // folder: refused, whichever component it is.
    fs::path prefix = folder;
    for (auto part = candidatePart; part != candidate.end(); ++part) {
        prefix /= *part;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(prefix, error);
        if (!error && fs::is_symlink(status))
            return false;
        if (error || !fs::exists(status))
            break;
    }
    resolved = candidate.string();
    return true;
}
