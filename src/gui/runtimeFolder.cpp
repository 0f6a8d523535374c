// Where Qt keeps its runtime files for a run that has no runtime folder of its own.
#include "gui/runtimeFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace gui {

RuntimeFolder::RuntimeFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    // Qt takes an empty one for none.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((runtime != nullptr && *runtime != '\0') || error) {
        return;
    }
    // Made for the owner alone (0700), as Qt wants a runtime folder.
    std::string folder = (temporary / "veltrick-runtime-XXXXXX").string();
    if (::mkdtemp(folder.data()) != nullptr) {
        m_folder = folder;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
}

RuntimeFolder::~RuntimeFolder() {
    if (!m_folder.empty()) {
        unsetenv("XDG_RUNTIME_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

}  // namespace gui
