// A runtime folder of Qt's for a run that has none, taken away with it.
#pragma once

#include <filesystem>

namespace gui {

// Qt keeps its runtime files in XDG_RUNTIME_DIR. Where none is set (a build root, a login without a
// session) it makes a folder of its own under the temporary folder and leaves it there: a run that makes
// one of these before its application gets one for itself instead, which goes when this value goes.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::filesystem::path m_folder;
};

}  // namespace gui
