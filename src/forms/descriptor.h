// A file descriptor owned by one value: closed when the value goes, or when another takes its place.
#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace forms {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : m_number(number) {}
    ~Descriptor() { replace(-1); }
    Descriptor(Descriptor&& other) noexcept : m_number(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            replace(other.release());
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // The descriptor, or -1 for none.
    int number() const { return m_number; }
    // Closes the one held, if any, and holds this one.
    void replace(int number) {
        if (m_number >= 0) {
            ::close(m_number);
        }
        m_number = number;
    }
    // Hands the descriptor over, unclosed; none is held after.
    int release() { return std::exchange(m_number, -1); }
    // Closes the one held now and gives the close's own error, or 0: on some file systems a write's
    // failure is told only there. None is held after.
    int close() {
        const int result = ::close(release());
        return result == 0 ? 0 : errno;
    }

private:
    int m_number;
};

}  // namespace forms
