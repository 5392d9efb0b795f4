#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <fcntl.h>
#include <unistd.h>

// The readers under test take paths, as the program hands them files. Each input is written to one
// file of this process (in memory where the system offers /dev/shm) and read back from there.
class CFuzzInputFile {
public:
    explicit CFuzzInputFile(const char* name)
    {
        const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        m_path = std::string(folder) + "/quorvel-fuzz-" + std::to_string(getpid()) + "-" + name;
    }
    ~CFuzzInputFile() { unlink(m_path.c_str()); }
    CFuzzInputFile(const CFuzzInputFile&) = delete;
    CFuzzInputFile& operator=(const CFuzzInputFile&) = delete;

    const std::string& Write(const std::uint8_t* data, std::size_t size) const
    {
        const int fd = open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            std::size_t done = 0;
            while (done < size) {
                const ssize_t written = write(fd, data + done, size - done);
                if (written <= 0)
                    break;
                done += static_cast<std::size_t>(written);
            }
            close(fd);
        }
        return m_path;
    }

private:
    std::string m_path;
};
