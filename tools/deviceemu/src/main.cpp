// deviceemulator: runs emulated devices on loopback until it is interrupted.

#include "deviceemu/deviceemulator.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

void usage()
{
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
                 "  --restart-ms MS      silent time of a restart (3000)\n";
}

} // namespace

int main(int argc, char** argv)
{
    DeviceEmu::DeviceConfig config;
    DeviceEmu::CascadeIdentity identity;
    std::size_t count = 1;
    std::size_t cascade = 1;
    int firstHost = 2;
    int reportEvery = 0;
    config.restartMs = 3000;
    auto layout = DeviceEmu::DeviceEmulator::Layout::DistinctAddresses;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << option << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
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
        else {
            usage();
            return option == "--help" ? 0 : 2;
        }
    }
    config.cascade.assign(cascade == 0 ? 1 : cascade, identity);

    // The signals are taken synchronously: the main thread waits for one, or for the
    // next auto-report.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DeviceEmu::DeviceEmulator emulator;
    if (!emulator.start(count, config, layout, firstHost)) {
        std::cerr << "deviceemulator: " << emulator.error() << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < emulator.size(); ++i)
        std::cout << "device " << i + 1 << ": link " << emulator.device(i).portText() << ", discovery port "
                  << emulator.discoveryPort() << "\n";
    std::cout.flush();
    for (;;) {
        timespec wait{reportEvery / 1000, (reportEvery % 1000) * 1000000L};
        const int signal = reportEvery > 0 ? sigtimedwait(&stopSignals, nullptr, &wait) : sigwaitinfo(&stopSignals, nullptr);
        if (signal == SIGINT || signal == SIGTERM)
            break;
        if (signal < 0 && errno == EAGAIN)
            for (std::size_t i = 0; i < emulator.size(); ++i)
                emulator.device(i).sendAutoReport(0x10, "status");
    }
    emulator.stop();
    return 0;
}
