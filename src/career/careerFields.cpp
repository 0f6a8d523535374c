// The career's fields read for what they mean, through the screens' members.
#include "career/careerFields.h"

#include "career/frmMain.h"
#include "career/frmSetup.h"
#include "forms/errors.h"

#include <string>

namespace career {

namespace {

// A name as its field holds it. Only checked names are written there, so one that fails its check
// is a wrong value in the field, never a file name to try.
template <app::NameOf Kind>
app::GameName<Kind> heldName(const forms::Control& field, const std::string& text) {
    if (std::optional<app::GameName<Kind>> name = app::GameName<Kind>::from(text)) {
        return *std::move(name);
    }
    throw forms::FieldError(field.path() + " holds no name its files can take: \"" + text + "\"");
}

}  // namespace

bool careerNamed() {
    return !frmSetup().txtCareer.text().empty();
}

app::CareerName careerName() {
    const forms::TextBox& field = frmSetup().txtCareer;
    return heldName<app::NameOf::Career>(field, field.text());
}

std::filesystem::path careerFilePath(app::GameFile file) {
    return app::gameFilePath(file, careerName());
}

app::CareerFiles stepFiles() {
    return {.career = careerNamed() ? std::optional(careerName()) : std::nullopt};
}

app::PlayerName historyName() {
    const forms::Label& field = frmMain().lblName;
    return heldName<app::NameOf::Player>(field, field.caption());
}

double roundsCompleted() {
    return frmMain().lblMatches.number();
}

std::optional<app::League> league() {
    return app::leagueFromText(frmMain().lblLeague.caption());
}

}  // namespace career
