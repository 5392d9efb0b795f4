/*
 * Routes the complaints of FluidSynth, ALSA and GLib into one string per thread. Each handler
 * overwrites that string, so LastError returns only the latest text, and a caller that wants the
 * error of a single operation calls Clear before it.
 */
#include "midi/LibraryLog.h"

#include "midi/FluidSynthApi.h"

#include <alsa/asoundlib.h>
#include <glib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace midi {

namespace {

// Per thread, since opening a port on one thread must not quote a failure of another.
thread_local std::string t_strLastError;

void FluidLog(int level, const char* message, void* /*data*/)
{
    // The handler is installed for every level, so warnings, information and debug text are
    // swallowed here, and only panics and errors are kept.
    if ((level == FLUID_PANIC || level == FLUID_ERR) && message != nullptr)
        t_strLastError = message;
}

void AlsaLog(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* fmt, ...)
{
    char text[512];
    va_list args;
    va_start(args, fmt);
    // The message is cut to fit the 512-byte buffer, keeping the terminating zero.
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    t_strLastError = text;
}

void GlibLog(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* message, gpointer /*data*/)
{
    if (message != nullptr)
        t_strLastError = message;
}

} // namespace

CLibraryLog::CGlibCapture::CGlibCapture()
{
    // The null domain limits the capture to messages without a domain; errors are not among the
    // levels listed here, so GLib's own handling of them stays as it is.
    m_nHandler = g_log_set_handler(nullptr,
                                   static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING |
                                                               G_LOG_LEVEL_MESSAGE | G_LOG_FLAG_RECURSION),
                                   GlibLog, nullptr);
}

CLibraryLog::CGlibCapture::~CGlibCapture()
{
    // Takes away the handler that was installed by this object, so nesting or overlapping captures
    // each remove only their own.
    g_log_remove_handler(nullptr, m_nHandler);
}

void CLibraryLog::Install()
{
    static std::once_flag once;
    // call_once makes the first call install the handler, even when threads race, and later calls
    // do nothing.
    std::call_once(once, [] { snd_lib_error_set_handler(AlsaLog); });
}

void CLibraryLog::InstallFluidSynthHandlers(const CFluidSynthApi& api)
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        api.fluid_set_log_function(level, FluidLog, nullptr);
}

std::string CLibraryLog::LastError()
{
    return t_strLastError;
}

void CLibraryLog::Clear()
{
    t_strLastError.clear();
}

} // namespace midi
