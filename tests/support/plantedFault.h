// A file fault planted for a test's file calls, lifted when the test is done with it.
#pragma once

#include "forms/textfile.h"

namespace testgame {

// A fault planted for the file calls made while it lives; one at call 0 only records them.
class PlantedFault {
public:
    explicit PlantedFault(forms::FileFault fault = {.call = 0}) { forms::plantFileFaultForTests(fault); }
    PlantedFault(const PlantedFault&) = delete;
    PlantedFault& operator=(const PlantedFault&) = delete;
    ~PlantedFault() { forms::plantFileFaultForTests(std::nullopt); }
};

}  // namespace testgame
