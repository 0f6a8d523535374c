// A folder bound read-only over itself, as a read-only mount (a backup, a locked stick) stands to the game.
#pragma once

#include "support/powers.h"

#include <filesystem>

#include <sys/mount.h>

namespace testgame {

// While it lives, the folder is a read-only mount, in a mount namespace of this process's own (made at the
// first one), where the system lets the tests mount: as root with the power to, and as an ordinary user in
// a user namespace of his own (enterOwnMountNamespace). Where it does not, mounted() is false and nothing
// changed. A current folder inside the folder stays on the mount it was entered through: enter it again to
// stand on this one.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const std::filesystem::path& folder) : m_folder(folder) {
        m_mounted = enterOwnMountNamespace() && ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (m_mounted && ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount2(folder.c_str(), MNT_DETACH);
            m_mounted = false;
        }
    }
    ~ReadOnlyMount() {
        if (m_mounted) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
        }
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    bool mounted() const { return m_mounted; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

}  // namespace testgame
