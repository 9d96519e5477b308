// mediaserveremulator: runs emulated media servers until it is interrupted or told to quit.
//
// It prints one line per server when started, then one line per select, take and cut it
// receives. Lines on standard input send notices: "online I", "offline I", "add I ID NAME",
// "update I ID NAME", "remove I ID", "clear I" (I counts servers from 0), and "quit";
// "leave I" and "return I" take a server away and bring it back on its port, "unlist I ID"
// drops a program from its next list without a notice, "raw I HEX" sends bytes as they
// are. With --state-file every request that reached a server is written there as JSON.

#include "mediaserveremu/mediaserveremulator.h"

#include <oskan/dwprotocol.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <sstream>
#include <algorithm>
#include <string>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A signal handler may do little more than set a flag of this type; main polls it every 50 ms.
volatile std::sig_atomic_t g_stop = 0;
// Guards standard output and the state file between the server threads, the reader thread and
// main. It must not be held while a server is stopped: stopping joins the server's thread, which
// may be waiting for this mutex in the observer.
std::mutex g_out;

void onSignal(int)
{
    g_stop = 1;
}

void usage()
{
    std::cout << "Usage: mediaserveremulator [options]\n"
                 "  --count N          number of servers (2)\n"
                 "  --address A        bind address (0.0.0.0)\n"
                 "  --port P           port of the first server; the next ones count down (18960;\n"
                 "                     0 picks free ports)\n"
                 "  --programs N       programs per server (4)\n"
                 "  --host-name T      host name; server i is T-<i + 1> (media-server)\n"
                 "  --soft-name T      software name (MediaPlayer)\n"
                 "  --soft-version T   software version (1.0.0)\n"
                 "  --online           answer discovery with tag 1 instead of 128\n"
                 "  --reorder          send program lists in reverse order\n"
                 "  --repeat           send every reply twice\n"
                 "  --drop N           drop the first N replies of each server\n"
                 "  --truncate N       cut every reply to N bytes\n"
                 "  --state-file PATH  write every request received, per server, to PATH (JSON)\n";
}

// {"servers": [{"index", "port", "away", "requests": [{"tag", "value", "hasValue", "size",
// "from"}, ...]}, ...]}: what reached each server, oldest first.
void writeState(MediaServerEmu::MediaServerEmulator& emulator, const std::string& path)
{
    if (path.empty())
        return;
    QJsonArray servers;
    for (std::size_t i = 0; i < emulator.size(); ++i) {
        auto& server = emulator.server(i);
        // The value is stored as a double because a 32-bit unsigned number may not fit an int,
        // while a double holds each one exactly, 4294967295 included.
        QJsonArray requests;
        for (const auto& r : server.requests())
            requests.append(QJsonObject{{"tag", int(r.tag)},
                                        {"value", double(r.value)},
                                        {"hasValue", r.hasValue},
                                        {"size", int(r.size)},
                                        {"from", QString::fromStdString(r.fromAddress + ":" +
                                                                        std::to_string(r.fromPort))}});
        servers.append(QJsonObject{{"index", int(i)}, {"port", int(server.port())}, {"away", server.isAway()},
                                   {"requests", requests}});
    }
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a program reading
    // the path meanwhile sees a whole document, the old or the new.
    QSaveFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(QJsonObject{{"servers", servers}}).toJson());
        file.commit();
    }
}

const char* tagName(std::uint16_t tag)
{
    switch (tag) {
    case Oskan::Constants::eDwProgramSelect: return "select";
    case Oskan::Constants::eDwProgramTake: return "take";
    case Oskan::Constants::eDwProgramCut: return "cut";
    default: return "request";
    }
}

} // namespace

// The exit code is 2 for a bad option or value, 1 when the servers cannot start, and 0 after help,
// quit or a signal.
int main(int argc, char** argv)
{
    MediaServerEmu::ServerConfig config;
    std::size_t count = 2;
    std::size_t programs = 4;
    bool online = false, reorder = false, repeat = false;
    int drop = 0, truncate = 0;
    std::string stateFile;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop resumes at the next
        // option: with "--count 3" first, i goes from 1 to 2 and the loop's own step makes it 3. A
        // missing argument ends the program here.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << option << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        try {
            if (option == "--count")
                count = std::stoul(value());
            else if (option == "--address")
                config.address = value();
            else if (option == "--port")
                config.port = static_cast<std::uint16_t>(std::stoul(value()));
            else if (option == "--programs")
                programs = std::stoul(value());
            else if (option == "--host-name")
                config.hostName = QString::fromStdString(value());
            else if (option == "--soft-name")
                config.softName = QString::fromStdString(value());
            else if (option == "--soft-version")
                config.softVersion = QString::fromStdString(value());
            else if (option == "--online")
                online = true;
            else if (option == "--reorder")
                reorder = true;
            else if (option == "--repeat")
                repeat = true;
            else if (option == "--drop")
                drop = std::stoi(value());
            else if (option == "--truncate")
                truncate = std::stoi(value());
            else if (option == "--state-file")
                stateFile = value();
            else if (option == "--help" || option == "-h") {
                usage();
                return 0;
            } else {
                std::cerr << "unknown option " << option << "\n";
                usage();
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "bad value for " << option << "\n";
            return 2;
        }
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    MediaServerEmu::MediaServerEmulator emulator;
    if (!emulator.start(count, config, programs)) {
        std::cerr << "mediaserveremulator: " << emulator.error() << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < emulator.size(); ++i) {
        auto& server = emulator.server(i);
        server.answerDiscoveryWithOnline(online);
        server.reorderReplies(reorder);
        server.repeatReplies(repeat);
        server.dropReplies(drop);
        server.truncateReplies(truncate);
        // Runs on the server's thread. i is captured by value since the loop changes it; emulator
        // and stateFile are captured by reference, so they must outlive that thread. The state
        // file is rewritten before the filter on tags, so a discovery updates it without printing
        // a line.
        server.setRequestObserver([i, &emulator, &stateFile](const MediaServerEmu::Request& r) {
            std::lock_guard<std::mutex> lock(g_out);
            writeState(emulator, stateFile);
            if (r.tag < Oskan::Constants::eDwProgramSelect || r.tag > Oskan::Constants::eDwProgramCut)
                return;
            std::cout << "server " << i << " " << tagName(r.tag) << " " << r.tag << " program " << r.value << " from "
                      << r.fromAddress << ":" << r.fromPort << std::endl;
        });
        const auto c = server.config();
        std::lock_guard<std::mutex> lock(g_out);
        std::cout << "server " << i << " " << c.hostName.toStdString() << " " << c.address << ":" << server.port()
                  << " programs " << c.programs.size() << std::endl;
    }

    // Commands come in on a thread of their own, so a signal ends the program even while
    // standard input stays open and silent.
    std::atomic<bool> quit{false};
    // The end of input ends just this thread; the servers run on until a signal.
    std::thread reader([&] {
        std::string line;
        while (!quit && std::getline(std::cin, line)) {
            std::istringstream in(line);
            std::string command;
            // Without a readable number the index is 0, so "clear" alone means server 0.
            std::size_t index = 0;
            in >> command >> index;
            if (command == "quit") {
                quit = true;
                break;
            }
            if (command.empty() || index >= emulator.size())
                continue;
            auto& server = emulator.server(index);
            MediaServerEmu::Program program;
            bool ok = false;
            if (command == "online")
                ok = server.announceOnline();
            else if (command == "offline")
                ok = server.announceOffline();
            else if (command == "add" || command == "update") {
                std::string name;
                in >> program.id;
                // Skipping blanks and then reading to the end of the line lets a name contain
                // spaces: "add 0 7 Evening show" gives id 7 and the name "Evening show".
                std::getline(in >> std::ws, name);
                program.name = QString::fromStdString(name);
                const auto known = server.config().programs;
                // A known id keeps its index, a new one goes last. With ids 1 to 4 at indexes 0 to
                // 3, id 3 gets index 2 and id 9 gets index 4. isEmpty is not read from the line
                // and stays false, so an update also marks an empty program as not empty.
                program.index = std::uint32_t(known.size());
                for (const auto& k : known)
                    if (k.id == program.id)
                        program.index = k.index;
                ok = command == "add" ? server.programAdded(program) : server.programUpdated(program);
            } else if (command == "remove") {
                in >> program.id;
                ok = server.programRemoved(program.id);
            } else if (command == "clear")
                ok = server.programsCleared();
            else if (command == "leave") {
                server.leave();
                ok = true;
            } else if (command == "return")
                ok = server.comeBack();
            else if (command == "unlist") {
                in >> program.id;
                // Works on a copy and puts the whole list back. setPrograms sends nothing, so a
                // client learns of the change from the next list it asks for. ok tells whether the
                // id was there.
                auto programs = server.config().programs;
                const auto before = programs.size();
                programs.erase(std::remove_if(programs.begin(), programs.end(),
                                              [&](const MediaServerEmu::Program& p) { return p.id == program.id; }),
                               programs.end());
                server.setPrograms(programs);
                ok = programs.size() != before;
            } else if (command == "raw") {
                // Reads one word, so the hex digits must be written without blanks between them.
                std::string hex;
                in >> hex;
                ok = server.sendRaw(QByteArray::fromHex(QByteArray::fromStdString(hex)));
            }
            // Taken only now, after the command: "leave" joins the server's thread, whose observer
            // may be waiting for g_out. A datagram swallowed by --drop is also reported as sent,
            // because sendTo returns true for it.
            std::lock_guard<std::mutex> lock(g_out);
            std::cout << (ok ? "sent " : "not sent ") << command << std::endl;
        }
    });
    // std::getline blocks until a line or the end of input comes and cannot see quit meanwhile, so
    // a join here would hold up the exit after a signal.
    reader.detach();
    while (!g_stop && !quit)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        // A last write catches what changed since the last request, such as a server taken away by
        // "leave". It comes before the stop because a stopped server counts as away, and the inner
        // block frees g_out before the server threads are joined.
        std::lock_guard<std::mutex> lock(g_out);
        writeState(emulator, stateFile);
    }
    emulator.stop();
    return 0;
}
