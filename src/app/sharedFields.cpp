// The shared fields' paths, written once.
#include "app/sharedFields.h"

#include "forms/assert.h"
#include "forms/registry.h"

#include <string_view>

namespace app {

namespace {

inline constexpr std::string_view kLadderGrid = "frmLadder.grdLadder";
// The slot order's fields are on this screen, each named "lbl" and a slot word.
inline constexpr std::string_view kSlotScreen = "frmLadderStats";

// Slot n's field name, built once: the match clock reads the slots every minute.
const std::string& slotFieldName(int slot) {
    static const std::array<std::string, kClubs> names = [] {
        std::array<std::string, kClubs> built;
        for (std::size_t i = 0; i < built.size(); ++i) {
            built[i] = "lbl" + std::string(kSlotWords[i]);
        }
        return built;
    }();
    return names[static_cast<std::size_t>(slot - 1)];
}

// The sixteen slot fields of the slot screen, found by name once for each creation of the screen:
// a clock minute, a simulated match and the ladder each read the slot order.
const std::array<forms::Label*, kClubs>& slotFields() {
    static std::uint64_t seen = 0;
    static std::array<forms::Label*, kClubs> fields{};
    forms::Form& screen = forms::registry().get(kSlotScreen);
    if (screen.serial() != seen) {
        for (int slot = 1; slot <= kClubs; ++slot) {
            forms::Control& field = screen.field(slotFieldName(slot));
            VELTRICK_ASSERT(field.kind() == forms::ControlKind::Label);
            fields[static_cast<std::size_t>(slot - 1)] = &forms::as<forms::Label>(field);
        }
        seen = screen.serial();
    }
    return fields;
}

}  // namespace

forms::Grid& ladderGrid() {
    return forms::fieldAs<forms::Grid>(kLadderGrid);
}

forms::Label& slotField(int slot) {
    VELTRICK_ASSERT(slot >= 1 && slot <= kClubs);
    return *slotFields()[static_cast<std::size_t>(slot - 1)];
}

int slotOf(std::string_view club) {
    const auto& fields = slotFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->caption() == club) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::array<std::string, kClubs> slotOrder() {
    const auto& fields = slotFields();
    std::array<std::string, kClubs> slots;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        slots[i] = fields[i]->caption();
    }
    return slots;
}

}  // namespace app
