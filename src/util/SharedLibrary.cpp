#include "util/SharedLibrary.h"

#include <dlfcn.h>

CSharedLibrary::CSharedLibrary(const std::string& strName)
{
    // Its own symbols stay out of the global scope, so nothing else binds to them by accident.
    m_pHandle = dlopen(strName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_pHandle == nullptr) {
        const char* error = dlerror();
        m_strError = error != nullptr ? error : strName + ": cannot be opened";
    }
}

void* CSharedLibrary::Symbol(const char* strName)
{
    if (m_pHandle == nullptr)
        return nullptr;
    dlerror();
    void* pSymbol = dlsym(m_pHandle, strName);
    if (pSymbol == nullptr) {
        const char* error = dlerror();
        m_strError = error != nullptr ? error : std::string(strName) + ": not found";
    }
    return pSymbol;
}
