#pragma once

#include <unistd.h>

namespace platform {

/// Closes a file or a socket when it goes.
class FileDescriptor {
public:
    /// Takes what `open` or `socket` answered, a failure included.
    explicit FileDescriptor(int number) : m_number(number) { }
    FileDescriptor(const FileDescriptor&) = delete;

    ~FileDescriptor()
    {
        if (IsOpen()) {
            close(m_number);
        }
    }

    bool IsOpen() const { return m_number >= 0; }
    int Get() const { return m_number; }

private:
    int m_number;
};

} // namespace platform
