// The about box both hubs open: the application's title and version beside the credit and artwork.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <string>

namespace career {

class AboutBox : public forms::Form {
public:
    bool hasLoadHandler() const override { return true; }
    void Form_Load() override;

    forms::Picture Picture1;
    forms::Picture Picture2;
    forms::Label lblTitle;
    forms::Label lblVersion;
    forms::Line Line1;
    forms::Label lblDescription;
    forms::Label Label1;
    forms::Button cmdOK;

protected:
    // The box disables the screen it was opened from, and its OK gives that screen back.
    AboutBox(std::string name, std::string hub);

private:
    void cmdOK_Click();
    std::string m_hub;
};

// "Version 1.3.0": major, minor and revision as plain whole numbers.
std::string versionText();

}  // namespace career
