#pragma once

#include <string>

// A shared library opened while the program runs rather than linked to it. Linking loads a
// library, and every library it links in turn, before the first line of main runs; a library that
// only some of the work needs is opened here instead, when that work first asks for it.
//
// An opened library stays loaded until the process ends: the libraries opened this way start
// threads of their own and register exit handlers, which unloading would pull from under them.
class CSharedLibrary {
public:
    // strName is the name the dynamic linker looks for (the library's SONAME, "libfoo.so.3").
    explicit CSharedLibrary(const std::string& strName);
    CSharedLibrary(const CSharedLibrary&) = delete;
    CSharedLibrary& operator=(const CSharedLibrary&) = delete;

    bool IsOpen() const { return m_pHandle != nullptr; }
    // What went wrong in the open or the latest failed Resolve, in the dynamic linker's words.
    const std::string& Error() const { return m_strError; }

    // Points pFunction at the library's function strName; false (with Error) when the library is
    // not open or has no such function.
    template <class Function>
    bool Resolve(Function*& pFunction, const char* strName)
    {
        pFunction = reinterpret_cast<Function*>(Symbol(strName));
        return pFunction != nullptr;
    }

private:
    void* Symbol(const char* strName);

    void* m_pHandle = nullptr;
    std::string m_strError;
};
