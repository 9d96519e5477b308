// deviceemulator: runs emulated devices on loopback until it is interrupted.

#include "deviceemu/deviceemulator.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Everything the devices keep of the desktop's commands, as one JSON object: the first
// device's fields at the top (its document and commands), every device under "devices".
std::string stateJson(DeviceEmu::DeviceEmulator& emulator)
{
    // Stays an empty object when there is no device or no position, which the last line of this
    // function relies on.
    std::string devices = "[";
    std::string first = "{}";
    for (std::size_t i = 0; i < emulator.size(); ++i) {
        DeviceEmu::EmulatedDevice& device = emulator.device(i);
        std::string positions = "[";
        for (std::size_t p = 0; p < device.state().cascadeCount(); ++p) {
            const std::string part = device.state().commandStateJson(static_cast<std::uint8_t>(p));
            if (i == 0 && p == 0)
                first = part;
            // The comma goes before every element but the first, so none is left over at the end.
            positions += (p ? "," : "") + part;
        }
        devices += (i ? "," : "") + std::string("{\"link\":") + DeviceEmu::jsonString(device.portText())
                   + ",\"positions\":" + positions + "]}";
    }
    devices += "]";
    // Splices the first position's fields in after "devices": substr(1) drops its opening brace,
    // and its closing brace ends the whole object. With first as {"a":1} this gives
    // {"devices":[...],"a":1}. An empty {} has size 2 and adds only the brace, which avoids a
    // dangling comma.
    return "{\"devices\":" + devices + (first.size() > 2 ? "," + first.substr(1) : "}");
}

// The held state of --state-in; false (with a message) when it cannot be read.
bool readHeldState(const std::string& path, DeviceEmu::HeldState& state)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    std::string error;
    // A file that could not be opened leaves the stream failed and the content empty, so this one
    // test after the read covers it. In this case and the next one the state is left as it was.
    if (!file) {
        error = "cannot read the file";
    } else if (content.str().size() > (1u << 20)) {
        error = "larger than 1 MiB";
    } else if (DeviceEmu::parseHeldState(content.str(), state, error)) {
        return true;
    }
    std::cerr << "deviceemulator: --state-in " << path << ": " << error << "\n";
    return false;
}

// Written beside and then renamed, so that a reader never sees half a file.
void writeState(DeviceEmu::DeviceEmulator& emulator, const std::string& path)
{
    // The temporary name lies in the same directory as the target, since a rename is atomic only
    // within one file system.
    const std::string temporary = path + ".part";
    {
        // The enclosing block ends the stream's life, which flushes and closes the file before it
        // is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << stateJson(emulator) << "\n";
        if (!out) {
            std::cerr << "deviceemulator: cannot write " << temporary << "\n";
            return;
        }
    }
    // Replaces an existing file in one step. If it fails, the earlier file stays in place.
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        std::cerr << "deviceemulator: cannot write " << path << "\n";
}

void usage()
{
    // The defaults in parentheses are plain text and not taken from the variables, so a changed
    // default in main() or the configuration has to be changed here too.
    std::cout << "Usage: deviceemulator [options]\n"
                 "  --count N            number of devices (1)\n"
                 "  --same-address       all devices on --address, TCP ports from --tcp-port up\n"
                 "                       (default: 127.0.0.<first-host + i>, each on --tcp-port)\n"
                 "  --address A          address of --same-address (127.0.0.1)\n"
                 "  --first-host N       last octet of the first device address (2)\n"
                 "  --tcp-port P         device link port (5200; 0 picks free ports)\n"
                 "  --discovery-port P   LAN discovery port (3800)\n"
                 "  --no-discovery       do not answer LAN discovery\n"
                 "  --report-host A      where auto-reports go (127.0.0.1)\n"
                 "  --report-port P      auto-report port (5300)\n"
                 "  --cascade N          devices cascaded behind each port (1)\n"
                 "  --model HEX          model id (7506)\n"
                 "  --max-packet N       largest data length per frame (1024)\n"
                 "  --report-every MS    send an auto-report every MS milliseconds\n"
                 "  --restart-register R a write to register R (0x for hex) restarts the device:\n"
                 "                       it answers, drops its links and stays silent --restart-ms\n"
                 "  --restart-ms MS      silent time of a restart (3000)\n"
                 "  --cards LIST         the cards in the slots, SLOT:CARD,... with hexadecimal card\n"
                 "                       model ids (default: the model's own layout)\n"
                 "  --refuse KIND[:CLASS] refuse command records of that kind (and model class),\n"
                 "                       e.g. Update:Model::Layer; may be given more than once\n"
                 "  --mute-after N       answer no command record after the first N\n"
                 "  --mute-at KIND[:CLASS] answer no command record from the first of that kind\n"
                 "                       (and model class) on, that one included\n"
                 "  --damage-at KIND[:CLASS] the reply that completes the first such record carries\n"
                 "                       a wrong checksum; --cut-at: only its first half goes out;\n"
                 "                       --duplicate-at: it goes out twice; --late-at: 4500 ms late;\n"
                 "                       --stray-at: a reply to a request never made follows it;\n"
                 "                       --close-at: the link closes half-way through it\n"
                 "  --store DIR          keep each device's stored document in DIR across runs\n"
                 "  --state-file FILE    write what the devices keep as JSON to FILE at exit and\n"
                 "                       on SIGUSR1\n"
                 "  --state-in FILE      what every device holds beyond the records (connector\n"
                 "                       signals, genlock, power supplies, self-test) as JSON;\n"
                 "                       read again on SIGUSR2\n";
}

} // namespace

// Returns 2 for a bad command line or state file, 1 when the devices do not start, and 0 after a
// stop by SIGINT or SIGTERM.
int main(int argc, char** argv)
{
    DeviceEmu::DeviceConfig config;
    DeviceEmu::CascadeIdentity identity;
    std::size_t count = 1;
    std::size_t cascade = 1;
    int firstHost = 2;
    int reportEvery = 0;
    config.restartMs = 3000;
    std::string stateFile;
    std::string stateIn;
    auto layout = DeviceEmu::DeviceEmulator::Layout::DistinctAddresses;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Captures by reference, so fetching a value also moves the loop past it. Each call
        // consumes one more argument, so an option must call it exactly once.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << option << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        // The number base depends on the option: --model is hexadecimal, so 7506 means 0x7506,
        // --restart-register goes by its prefix, and the other numbers are decimal.
        if (option == "--count")
            count = std::stoul(value());
        else if (option == "--same-address")
            layout = DeviceEmu::DeviceEmulator::Layout::DistinctPorts;
        else if (option == "--address")
            config.address = value();
        else if (option == "--first-host")
            firstHost = std::stoi(value());
        else if (option == "--tcp-port")
            config.tcpPort = static_cast<std::uint16_t>(std::stoul(value()));
        else if (option == "--discovery-port")
            config.discoveryPort = static_cast<std::uint16_t>(std::stoul(value()));
        else if (option == "--no-discovery")
            config.discovery = false;
        else if (option == "--report-host")
            config.reportHost = value();
        else if (option == "--report-port")
            config.reportPort = static_cast<std::uint16_t>(std::stoul(value()));
        else if (option == "--cascade")
            cascade = std::stoul(value());
        else if (option == "--model")
            identity.modelId = static_cast<std::uint16_t>(std::stoul(value(), nullptr, 16));
        else if (option == "--max-packet")
            identity.maxHugePacketLen = static_cast<std::uint16_t>(std::stoul(value()));
        else if (option == "--restart-register")
            config.restartRegister = static_cast<std::uint32_t>(std::stoul(value(), nullptr, 0));
        else if (option == "--restart-ms")
            config.restartMs = std::stoi(value());
        else if (option == "--report-every")
            reportEvery = std::stoi(value());
        else if (option == "--cards" || option == "--refuse" || option == "--mute-at") {
            // These three share a branch because each parses one text and reports a failure in the
            // same way. Repeated --refuse and --mute-at options add up, each appending a rule.
            const std::string text = value();
            std::string error;
            DeviceEmu::RefuseRule rule;
            const bool ok = option == "--cards" ? DeviceEmu::parseCards(text, config.commands.cards, error)
                                                : DeviceEmu::parseRefuseRule(text, rule, error);
            if (!ok) {
                std::cerr << "deviceemulator: " << option << ": " << error << "\n";
                return 2;
            }
            // The flag is kept apart from the list, so that cards given by the user can be told
            // from the model's own layout.
            if (option == "--cards")
                config.commands.customCards = true;
            else if (option == "--mute-at")
                config.commands.muteAt.push_back(rule);
            else
                config.commands.refuse.push_back(rule);
        } else if (option == "--mute-after")
            config.commands.muteAfter = std::stoi(value());
        else if (const DeviceEmu::ReplyFault fault = DeviceEmu::replyFaultOfOption(option);
                 fault != DeviceEmu::ReplyFault::None) {
            // The condition above has already turned the option's name into a fault. None would
            // have passed the option on to the comparisons further down.
            DeviceEmu::ReplyFaultRule rule;
            std::string error;
            if (!DeviceEmu::parseReplyFaultRule(fault, value(), rule, error)) {
                std::cerr << "deviceemulator: " << option << ": " << error << "\n";
                return 2;
            }
            config.commands.replyFaults.push_back(rule);
        } else if (option == "--store")
            config.commands.storeDir = value();
        else if (option == "--state-file")
            stateFile = value();
        else if (option == "--state-in") {
            // The path is kept for SIGUSR2, which reads the file again. Reading it here as well
            // makes an unusable file end the program before any device starts.
            stateIn = value();
            if (!readHeldState(stateIn, config.commands.held))
                return 2;
        }
        else {
            // Both --help and an unknown option arrive here and print the same text; only the exit
            // code differs.
            usage();
            return option == "--help" ? 0 : 2;
        }
    }
    // Done after the loop, so that each cascade position gets the final identity whatever the
    // order of --cascade, --model and --max-packet. A count of 0 is taken as 1.
    config.cascade.assign(cascade == 0 ? 1 : cascade, identity);

    // The signals are taken synchronously: the main thread waits for one, or for the
    // next auto-report.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGUSR1);
    sigaddset(&stopSignals, SIGUSR2);
    // Must come before the emulator starts: new threads inherit the mask, and a signal reaching a
    // thread that does not block it would take its default action and end the process. The wait
    // calls below need the signals blocked as well.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DeviceEmu::DeviceEmulator emulator;
    if (!emulator.start(count, config, layout, firstHost)) {
        std::cerr << "deviceemulator: " << emulator.error() << "\n";
        return 1;
    }
    // Prints the links as the devices report them, since with --tcp-port 0 the ports are not known
    // beforehand.
    for (std::size_t i = 0; i < emulator.size(); ++i)
        std::cout << "device " << i + 1 << ": link " << emulator.device(i).portText() << ", discovery port "
                  << emulator.discoveryPort() << "\n";
    // Output to a pipe is buffered, and the loop below may wait indefinitely, so without the flush
    // a program that started this one might not see the lines.
    std::cout.flush();
    for (;;) {
        // Split because the nanoseconds must stay below one second: 1500 ms becomes 1 s and
        // 500000000 ns. The full interval starts anew on each pass, so a handled signal delays the
        // next auto-report.
        timespec wait{reportEvery / 1000, (reportEvery % 1000) * 1000000L};
        // Without an interval there is nothing to time out, so the wait has no limit.
        const int signal = reportEvery > 0 ? sigtimedwait(&stopSignals, nullptr, &wait) : sigwaitinfo(&stopSignals, nullptr);
        if (signal == SIGINT || signal == SIGTERM)
            break;
        // Only a flag here: the first device's thread writes the file at its next turn.
        if (signal == SIGUSR1 && !stateFile.empty() && emulator.size() > 0) {
            // The path is captured by copy and the emulator by reference, which works because the
            // emulator lives until main() returns.
            emulator.device(0).runOnDeviceThread([&emulator, stateFile] { writeState(emulator, stateFile); });
            continue;
        }
        // A changed state is in effect once its line is out.
        if (signal == SIGUSR2) {
            // Read into a fresh object first, so a file that cannot be read or parsed leaves the
            // devices with the state they had. Without --state-in the signal has no effect.
            DeviceEmu::HeldState held;
            if (!stateIn.empty() && readHeldState(stateIn, held)) {
                for (std::size_t i = 0; i < emulator.size(); ++i)
                    emulator.device(i).state().setHeldState(held);
                // endl flushes at once, so a script can wait for this line before it goes on.
                std::cout << "state-in: " << stateIn << std::endl;
            }
            continue;
        }
        // EAGAIN marks the end of the interval. Other failures, such as an interrupted wait, send
        // nothing and just wait again.
        if (signal < 0 && errno == EAGAIN)
            for (std::size_t i = 0; i < emulator.size(); ++i)
                emulator.device(i).sendAutoReport(0x10, "status");
    }
    // The last write runs on the main thread and not on a device's thread as for SIGUSR1, so the
    // devices are halted first.
    emulator.halt();
    if (!stateFile.empty())
        writeState(emulator, stateFile);
    return 0;
}
