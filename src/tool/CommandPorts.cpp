#include "tool/ToolArguments.h"
#include "tool/ToolCommands.h"

#include "midi/MIDIOutDevice.h"

#include <iostream>

// quorvel-tool ports: the MIDI outputs Play can use, by the number the options take.
int RunPortsCommand(const std::vector<std::string>& args)
{
    ToolArguments arguments(args, {});
    arguments.RequirePositional(0, 0, "usage: quorvel-tool ports");

    midi::CMIDIOutDevice device;
    const int count = device.GetNumDevs();
    for (int port = 0; port < count; ++port)
        std::cout << port << "  " << device.GetDevName(port) << "\n";
    return kExitOk;
}
