// The application's own texts and numbers.
#pragma once

#include <string_view>

namespace app {

inline constexpr std::string_view kProductName = "Veltrick";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 3;
inline constexpr int kVersionRevision = 0;
// The credit line of the splash, the start screen and the about boxes.
inline constexpr std::string_view kCreditLine = "Made by the Veltrick developers";
// The filter of the open-file dialog of "Load Career".
inline constexpr std::string_view kCareerFileFilter = "Veltrick Save files (*.qzs)|*.qzs";

}  // namespace app
