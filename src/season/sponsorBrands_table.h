// The sixteen sponsor brands and the five sponsorship places: field names, texts and design offers.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace season {

// The five sponsorship places, in the order of the offer columns below.
enum class SponsorSlot { Major, Jumper, Shorts, Boots, Socks };
inline constexpr std::size_t kSponsorSlots = 5;

inline constexpr std::size_t slotIndex(SponsorSlot slot) {
    return static_cast<std::size_t>(slot);
}

struct SponsorBrand {
    // The brand's option is opt{stem} and its offer field lbl{stem} on every offer screen.
    std::string_view stem;
    // The option's caption, and the text an offer screen's OK writes for the brand.
    std::string_view text;
    // The text the offer engine writes when the brand is a default sponsor; two brands differ.
    std::string_view defaultText;
    // Dollars per match before any band or price factor: Major, Jumper, Shorts, Boots, Socks.
    std::array<int, kSponsorSlots> baseOffer;
};

// Catalogue order: the order in which the offer engine and the offer screens' OK visit the brands.
// The career file names these fields, so the stems are permanent.
inline constexpr auto kSponsorBrands = std::to_array<SponsorBrand>({
    //  stem                    text                            default text              Major  Jumper Shorts Boots Socks
    {"BobsBakery",           "Bob's Bakery",                 "Bob's Bakery",           {  500,   50,    25,   100,   20}},
    {"SmithPharmacy",        "Smith Pharmacy",               "Smith Pharmacy",         {  600,  100,    50,   200,   30}},
    {"NotJustTennis",        "Not Just Tennis",              "Not Just Tennis",        {  700,  150,    75,   300,   40}},
    {"LightningAutoRepairs", "Lightning Auto Repairs",       "Lightning Auto Repairs", {  800,  200,   100,   400,   50}},
    {"APA",                  "Australia Physio Association", "APA",                    { 3000,  600,   300,   600,  150}},
    {"WorkSafe",             "WorkSafe",                     "WorkSafe",               { 3200,  700,   350,   800,  175}},
    {"SportsWear",           "SportsWear",                   "SportsWear",             { 3400,  800,   400,  1000,  200}},
    {"BendigoBank",          "Bendigo Bank",                 "Bendigo Bank",           { 3600,  900,   450,  1200,  225}},
    {"Mayne",                "Mayne",                        "Mayne",                  { 5200, 1000,   500,  2000,  250}},
    {"Woolworths",           "Woolworths",                   "Woolworths",             { 5600, 1200,   600,  2400,  300}},
    {"Puma",                 "Puma",                         "Puma",                   { 6000, 1400,   700,  2800,  350}},
    {"CommonwealthBank",     "Commonwealth Bank",            "Commonwealth Bank",      { 6400, 1600,   800,  3200,  400}},
    {"Panadol",              "Panadol",                      "Panadol",                { 9600, 1800,   900,  4500,  500}},
    {"Coles",                "Coles",                        "Coles",                  {10400, 2200,  1100,  5000,  600}},
    {"CocaCola",             "Coca-Cola",                    "Coca Cola",              {12000, 3000,  1500,  6000,  800}},
    {"Nike",                 "Nike",                         "Nike",                   {11200, 2600,  1300,  5500,  700}},
});
inline constexpr std::size_t kSponsorBrandCount = kSponsorBrands.size();
static_assert(kSponsorBrandCount == 16);

// Every reset of the offers, and every new career, starts from Bob's Bakery alone.
inline constexpr std::size_t kBobsBakery = 0;
static_assert(kSponsorBrands[kBobsBakery].stem == "BobsBakery");

// A new career's offer screens let the four cheapest brands be picked.
inline constexpr std::size_t kDesignOfferedBrands = 4;

// The brands' stems as a word list, for the families of options and offer fields.
inline constexpr auto kSponsorBrandStems = [] {
    std::array<std::string_view, kSponsorBrandCount> stems{};
    for (std::size_t brand = 0; brand < kSponsorBrandCount; ++brand) {
        stems[brand] = kSponsorBrands[brand].stem;
    }
    return stems;
}();

// Catalogue indices of the brands from the cheapest design offer to the dearest, the same in every
// place: the offer screens' rows stand in this order, and a band row offers a prefix of it.
inline constexpr auto kOfferRank = std::to_array<std::size_t>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14});
static_assert(kOfferRank.size() == kSponsorBrandCount);

// The rank must be a strict order of the design offers in every place, or a band row would offer a
// dearer brand than its default.
inline constexpr bool offerRankIsStrictlyRising() {
    for (std::size_t slot = 0; slot < kSponsorSlots; ++slot) {
        for (std::size_t rank = 1; rank < kOfferRank.size(); ++rank) {
            if (kSponsorBrands[kOfferRank[rank - 1]].baseOffer[slot] >= kSponsorBrands[kOfferRank[rank]].baseOffer[slot]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(offerRankIsStrictlyRising());

struct SponsorPlace {
    SponsorSlot slot;
    // The place's offer screen.
    std::string_view screen;
    std::string_view caption;
    std::string_view heading;
    std::string_view explanation;
    int explanationLines;
    // The current sponsor's design payment, dollars per match.
    std::string_view designOffer;
};

inline constexpr auto kSponsorPlaces = std::to_array<SponsorPlace>({
    {SponsorSlot::Major, "frmSponsorMajor", "Major Sponsor", "MAJOR SPONSORSHIP OFFERS",
     "The following companies have offered money for you to represent their products through advertisments, "
     "displaying their logo on your clothes and only buying their goods or services",
     3, "400"},
    {SponsorSlot::Jumper, "frmSponsorJumper", "Jumper Sponsorship", "JUMPER SPONSORSHIP OFFERS",
     "The following companies have offered money for you to display their logo on your jumper", 2, "100"},
    {SponsorSlot::Shorts, "frmSponsorShorts", "Shorts Sponsorship", "SHORTS SPONSORSHIP OFFERS",
     "The following companies have offered money for you to display their logo on your shorts", 2, "50"},
    {SponsorSlot::Boots, "frmSponsorBoots", "Boot Sponsorship", "BOOT SPONSORSHIP OFFERS",
     "The following companies have offered money for you to display their logo on your boots", 2, "100"},
    {SponsorSlot::Socks, "frmSponsorSocks", "Sock Sponsorship", "SOCK SPONSORSHIP OFFERS",
     "The following companies have offered money for you to display their logo on your socks", 2, "25"},
});
static_assert(kSponsorPlaces.size() == kSponsorSlots);

inline constexpr bool placesFollowTheSlots() {
    for (std::size_t i = 0; i < kSponsorPlaces.size(); ++i) {
        if (slotIndex(kSponsorPlaces[i].slot) != i) {
            return false;
        }
    }
    return true;
}
static_assert(placesFollowTheSlots());

constexpr const SponsorPlace& sponsorPlace(SponsorSlot slot) {
    return kSponsorPlaces[slotIndex(slot)];
}

// Every sweep of the offer engine and of the sponsor perks visits the places in this order.
inline constexpr auto kSweepOrder = std::to_array<SponsorSlot>(
    {SponsorSlot::Boots, SponsorSlot::Jumper, SponsorSlot::Major, SponsorSlot::Shorts, SponsorSlot::Socks});

// The sponsorship income adds the five payments in this order; with fractions the order shows in the last digit.
inline constexpr auto kIncomeOrder = std::to_array<SponsorSlot>(
    {SponsorSlot::Jumper, SponsorSlot::Boots, SponsorSlot::Major, SponsorSlot::Shorts, SponsorSlot::Socks});

}  // namespace season
