// Things a player may keep in his folder under the name of one of a career's files.
#pragma once

#include "forms/textfile.h"
#include "support/socket.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace testgame {

enum class Planted {
    Folder,
    Fifo,
    Socket,
    OversizedFile,
    OtherFile,
    ClosedFile,
    ReadOnlyFile,  // a file the player may read but not write (mode 0444)
    DeviceLink,    // a link to /dev/zero, a device every system has
    LinkLoop,      // a link to itself
    DanglingLink,  // a link to nothing
    Nothing,       // nothing at all: the name stands free
};

// Puts one at this name, relative to the working folder.
inline void plant(const std::filesystem::path& name, Planted what) {
    namespace fs = std::filesystem;
    const std::string otherValue = "\"Not a club\"\r\n";
    switch (what) {
    case Planted::Folder:
        // Not empty: a delete of an empty folder would pass where this one cannot.
        fs::create_directory(name);
        std::ofstream(name / "notes.txt") << "mine";
        break;
    case Planted::Fifo:
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
        break;
    case Planted::Socket:
        bindSocket(name.string());
        break;
    case Planted::OversizedFile:
        std::ofstream(name, std::ios::binary) << std::string(forms::kMaxGameFileBytes + 1, 'x');
        break;
    case Planted::OtherFile:
        std::ofstream(name, std::ios::binary) << otherValue;
        break;
    case Planted::ClosedFile:
        std::ofstream(name, std::ios::binary) << otherValue;
        fs::permissions(name, fs::perms::none);
        break;
    case Planted::ReadOnlyFile:
        std::ofstream(name, std::ios::binary) << otherValue;
        fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        break;
    case Planted::DeviceLink:
        fs::create_symlink("/dev/zero", name);
        break;
    case Planted::LinkLoop:
        fs::create_symlink(name.filename(), name);
        break;
    case Planted::DanglingLink:
        fs::create_symlink("gone", name);
        break;
    case Planted::Nothing:
        break;
    }
}

}  // namespace testgame
