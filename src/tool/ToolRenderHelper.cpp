#include "tool/ToolRenderHelper.h"

#include "settings/StorageFolders.h"
#include "tool/ToolCommands.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace {

char** g_argv = nullptr;

} // namespace

void RememberToolCommandLine(int /*argc*/, char** argv)
{
    g_argv = argv;
}

int RunInRenderHelper()
{
    const char* argv0 = g_argv != nullptr ? g_argv[0] : nullptr;
    // Beside the real program, not beside the link on the PATH that may have started it.
    const std::string helper = FindProgramDir(argv0) + kRenderHelperName;
    if (g_argv != nullptr) {
        std::cout.flush();
        execv(helper.c_str(), g_argv);
    }
    const int error = errno;
    std::cerr << "quorvel-tool: " << helper << ": cannot be started (" << std::strerror(error)
              << "); it draws and plays for quorvel-tool and is installed with it\n";
    return kExitFileError;
}
