// The watch that holds each career file the game puts in place to Load Career's checks where it stands.
#include "fileWatch.h"
#include "files/career.h"

#include <utility>

namespace fileWatch {

namespace {

class SavesWatch final : public files::SaveWatch {
public:
    void inPlace(const std::filesystem::path& file) override {
        std::optional<std::string> refusal;
        runUncounted([&] { refusal = files::checkedCareer(std::filesystem::absolute(file)).refusal; });
        if (refusal) {
            refused(file, *refusal);
        }
    }

    RefusedSave refused;
};

SavesWatch g_savesWatch;

}  // namespace

RefusedSave watchSaves(RefusedSave refused) {
    files::setSaveWatch(refused ? &g_savesWatch : nullptr);
    return std::exchange(g_savesWatch.refused, std::move(refused));
}

}  // namespace fileWatch
