// A file fault planted for a test's file calls, lifted when the test is done with it.
#pragma once

#include "fileWatch.h"

#include <optional>

namespace testgame {

// A fault planted for the file calls made while it lives; one at call 0 only records them.
class PlantedFault {
public:
    explicit PlantedFault(fileWatch::FileFault fault = {.call = 0}) { fileWatch::plantFileFault(fault); }
    PlantedFault(const PlantedFault&) = delete;
    PlantedFault& operator=(const PlantedFault&) = delete;
    ~PlantedFault() { fileWatch::plantFileFault(std::nullopt); }
};

}  // namespace testgame
