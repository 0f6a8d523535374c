// Colour text and the classic values of the platform's system colours.
#include "forms/geometry.h"

#include "forms/errors.h"
#include "forms/numtext.h"

#include <array>
#include <sstream>

namespace forms {

namespace {
// The classic desktop scheme's values, indexed by the low byte of a system colour.
inline constexpr auto kSystemColours = std::to_array<std::uint32_t>({
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF,
    0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080, 0x000000, 0xC8D0D4,
    0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF,
});
// The position of a value is its meaning, so one dropped or added would shift those after it; the
// fixed count stops the build instead.
static_assert(kSystemColours.size() == 25);
}  // namespace

std::uint32_t Colour::resolved() const {
    if (!isSystem()) {
        return m_stored & 0xFFFFFF;
    }
    // 0x8000000F gives index 15, the value 0xC8D0D4, which text() writes as "212,208,200" because
    // red is the low byte. An index of 25 or more gives black.
    std::uint32_t index = m_stored & 0xFF;
    return index < kSystemColours.size() ? kSystemColours[index] : 0;
}

std::string Colour::text() const {
    return std::to_string(red()) + "," + std::to_string(green()) + "," + std::to_string(blue());
}

Colour Colour::parse(const std::string& text) {
    if (text.rfind("&H", 0) == 0) {
        try {
            std::size_t used = 0;
            unsigned long stored = std::stoul(text.substr(2), &used, 16);
            // stoul stops quietly at the first character that is not a hexadecimal digit, so the
            // whole text must have been used: "&H80G" uses two of three characters and is refused.
            if (used == text.size() - 2) {
                return Colour::fromStored(static_cast<std::uint32_t>(stored));
            }
        } catch (const std::exception&) {
        }
        // Reached both from a partly read number and from the exceptions stoul throws for no
        // digits or too large a value, so a caller sees one kind of error.
        throw FieldError("\"" + text + "\" is not a colour");
    }
    std::array<int, 3> parts{};
    std::stringstream stream(text);
    std::string part;
    int count = 0;
    while (std::getline(stream, part, ',')) {
        auto value = parseNumber(part);
        // The count is tested before the store below, so a fourth part is refused rather than
        // written past the array. The last test refuses fractions such as 12.5.
        if (count == 3 || !value || *value < 0 || *value > 255 || *value != static_cast<int>(*value)) {
            throw FieldError("\"" + text + "\" is not a colour R,G,B");
        }
        parts[count++] = static_cast<int>(*value);
    }
    // Too few parts end up here, an empty text among them, since it yields no part at all.
    if (count != 3) {
        throw FieldError("\"" + text + "\" is not a colour R,G,B");
    }
    return Colour::rgb(parts[0], parts[1], parts[2]);
}

}  // namespace forms
