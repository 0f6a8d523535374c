// Design geometry in twips, colours in the form the screen designs store them, and fonts.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Twips: 1440 to the inch, 15 to a pixel at the designs' 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour as the platform stores it: &H00BBGGRR for an RGB colour, &H800000nn for a system colour.
class Colour {
public:
    constexpr Colour() = default;
    static constexpr Colour rgb(int red, int green, int blue) {
        return Colour(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                      static_cast<std::uint32_t>(blue) << 16);
    }
    static constexpr Colour fromStored(std::uint32_t stored) { return Colour(stored); }

    constexpr std::uint32_t stored() const { return m_stored; }
    constexpr bool isSystem() const { return (m_stored & 0x80000000u) != 0; }
    // The components, with a system colour resolved to its classic desktop value.
    int red() const { return static_cast<int>(resolved() & 0xff); }
    int green() const { return static_cast<int>(resolved() >> 8 & 0xff); }
    int blue() const { return static_cast<int>(resolved() >> 16 & 0xff); }
    // "R,G,B", as scripts and dumps write colours.
    std::string text() const;
    // Reads "R,G,B" or "&H8000000F"; throws FieldError otherwise.
    static Colour parse(const std::string& text);

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    constexpr explicit Colour(std::uint32_t stored) : m_stored(stored) {}
    std::uint32_t resolved() const;
    std::uint32_t m_stored = 0;
};

namespace colours {
inline constexpr Colour kBlack = Colour::rgb(0, 0, 0);
inline constexpr Colour kWhite = Colour::rgb(255, 255, 255);
inline constexpr Colour kButtonFace = Colour::fromStored(0x8000000F);
inline constexpr Colour kButtonText = Colour::fromStored(0x80000012);
inline constexpr Colour kWindowBackground = Colour::fromStored(0x80000005);
inline constexpr Colour kWindowText = Colour::fromStored(0x80000008);
inline constexpr Colour kHighlight = Colour::fromStored(0x8000000D);
}  // namespace colours

struct Font {
    std::string face = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Centre };

}  // namespace forms
