#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder below the system's temporary folder, removed with everything in it at the end of
// the test. Paths handed out end with "/" the way the program's folder strings do.
class CTempFolder {
public:
    CTempFolder()
    {
        std::random_device device;
        m_path = std::filesystem::temp_directory_path() /
                 ("quorvel-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(m_path);
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    std::string Dir() const { return m_path.string() + "/"; }
    std::string Path(const std::string& name) const { return Dir() + name; }

    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::string path = Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};
