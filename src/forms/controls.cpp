// The standard controls: their setters, change events and properties by the platform's names.
#include "forms/controls.h"

#include "forms/assert.h"
#include "forms/errors.h"
#include "forms/form.h"
#include "forms/numtext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace forms {

namespace {

// Assigns and reports whether anything changed, so every setter can return early on an equal value.
template <class T>
bool assign(T& slot, T value) {
    // Compared before the move, since a moved-from string no longer has a known value.
    if (slot == value) {
        return false;
    }
    slot = std::move(value);
    return true;
}

}  // namespace

// ---- Label

Label::Label(Form& form, std::string name, LabelDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, design.font, design.container),
      m_design(std::move(design)) {}

// A label has no change event: only the revision tells that its caption moved.
void Label::setCaption(std::string caption) {
    if (assign(m_design.caption, std::move(caption))) {
        changed();
    }
}

// The caption is the only place the number is kept, so it is parsed afresh at each call.
double Label::number() const {
    // The field's name is spelled out only for the error.
    if (const auto value = parseNumber(m_design.caption)) {
        return *value;
    }
    return toNumber(m_design.caption, path());
}

void Label::setForeColour(Colour colour) {
    if (assign(m_design.foreColour, colour)) {
        changed();
    }
}

void Label::setBackColour(Colour colour) {
    if (assign(m_design.backColour, colour)) {
        changed();
    }
}

// The table is built at the first call and shared by all labels, so the span handed out stays
// valid. Its functions receive a plain Control and cast it back unchecked, so an entry must be
// used only with a label.
std::span<const Property> Label::ownProperties() const {
    static const std::array table = {
        Property{"Caption", PropertyKind::Text, [](const Control& c) { return as<Label>(c).caption(); },
                 [](Control& c, const std::string& v) { as<Label>(c).setCaption(v); }},
        Property{"ForeColor", PropertyKind::Colour, [](const Control& c) { return as<Label>(c).foreColour().text(); },
                 [](Control& c, const std::string& v) { as<Label>(c).setForeColour(Colour::parse(v)); }},
        Property{"BackColor", PropertyKind::Colour, [](const Control& c) { return as<Label>(c).backColour().text(); },
                 [](Control& c, const std::string& v) { as<Label>(c).setBackColour(Colour::parse(v)); }},
    };
    return table;
}

// ---- Button

Button::Button(Form& form, std::string name, ButtonDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, design.font, design.container),
      m_design(std::move(design)) {}

// The caption also carries the access key, so a new caption can change what accessKey() answers.
void Button::setCaption(std::string caption) {
    if (assign(m_design.caption, std::move(caption))) {
        changed();
    }
}

void Button::setBackColour(Colour colour) {
    if (assign(m_design.backColour, colour)) {
        changed();
    }
}

// Finds the first single ampersand and gives the letter after it in lower case: "&Save" gives 's',
// "Save && E&xit" gives 'x' and "R&&D" gives 0. The loop stops one short of the end, so text[i +
// 1] exists and a closing ampersand marks nothing.
char Button::accessKey() const {
    const std::string& text = m_design.caption;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;  // "&&" is a literal ampersand
                continue;
            }
            // tolower takes only values of an unsigned char or EOF; a plain char above 127 may be
            // negative, hence the inner cast.
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        }
    }
    return 0;
}

// Runs the handler without looking at the visible or enabled flag, so a caller acting for the
// player has to ask usable() first. A button with no handler does nothing.
void Button::press() {
    if (onClick) {
        onClick();
    }
}

std::span<const Property> Button::ownProperties() const {
    static const std::array table = {
        Property{"Caption", PropertyKind::Text, [](const Control& c) { return as<Button>(c).caption(); },
                 [](Control& c, const std::string& v) { as<Button>(c).setCaption(v); }},
        Property{"BackColor", PropertyKind::Colour, [](const Control& c) { return as<Button>(c).backColour().text(); },
                 [](Control& c, const std::string& v) { as<Button>(c).setBackColour(Colour::parse(v)); }},
        Property{"Value", PropertyKind::Flag, [](const Control&) { return flagText(false); },
                 [](Control& c, const std::string& v) {
                     // Writing False is accepted and does nothing; only True presses. The press
                     // runs inside setProperty, so the handler has finished by the time the write
                     // returns.
                     if (parseFlag(v)) {
                         as<Button>(c).press();
                     }
                 },
                 true},
        Property{"Default", PropertyKind::Flag, [](const Control& c) { return flagText(as<Button>(c).isDefault()); }, nullptr},
        Property{"Cancel", PropertyKind::Flag, [](const Control& c) { return flagText(as<Button>(c).isCancel()); }, nullptr},
    };
    return table;
}

// ---- TextBox

TextBox::TextBox(Form& form, std::string name, TextBoxDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, design.font, design.container),
      m_design(std::move(design)) {}

// A maxLength of 0 means no limit. The cut comes before the comparison, so with a limit of 3 and
// "abc" held, setting "abcd" is cut back to "abc", counts as no change and raises no event.
void TextBox::setText(std::string text) {
    if (m_design.maxLength > 0 && static_cast<int>(text.size()) > m_design.maxLength) {
        text.resize(m_design.maxLength);
    }
    if (assign(m_design.text, std::move(text))) {
        changed();
        // The handler runs last, when the new text and revision already stand. If it sets the same
        // text again, the equality test ends the matter there.
        if (onChange) {
            onChange();
        }
    }
}

// An empty or half-typed entry is not replaced by zero here: text that does not parse goes on to
// toNumber together with the field's path.
double TextBox::number() const {
    if (const auto value = parseNumber(m_design.text)) {
        return *value;
    }
    return toNumber(m_design.text, path());
}

// Writing Text by name takes the same road as setText, so the length limit and the change event
// apply to it too.
std::span<const Property> TextBox::ownProperties() const {
    static const std::array table = {
        Property{"Text", PropertyKind::Text, [](const Control& c) { return as<TextBox>(c).text(); },
                 [](Control& c, const std::string& v) { as<TextBox>(c).setText(v); }},
    };
    return table;
}

// ---- ChoiceList

ChoiceList::ChoiceList(Form& form, std::string name, ChoiceListDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, design.font, design.container),
      m_design(std::move(design)) {}

// Entries match whole and exactly, case included.
bool ChoiceList::contains(const std::string& text) const {
    return std::find(m_design.items.begin(), m_design.items.end(), text) != m_design.items.end();
}

// A list that is not editable takes only its own entries, or empty text for no choice. The refusal
// comes before the assignment, so after an error the old choice stands and onChange has not run.
void ChoiceList::setText(std::string text) {
    if (!m_design.editable && !text.empty() && !contains(text)) {
        throw FieldError(path() + " has no entry \"" + text + "\"");
    }
    if (assign(m_design.text, std::move(text))) {
        changed();
        if (onChange) {
            onChange();
        }
    }
}

// The index is not stored but looked up from the text, so the two cannot disagree. With items A,
// B, B and text "B" it gives 1, the first match; text that is not an entry, as an editable list
// may hold, gives -1.
int ChoiceList::listIndex() const {
    auto found = std::find(m_design.items.begin(), m_design.items.end(), m_design.text);
    return found == m_design.items.end() ? -1 : static_cast<int>(found - m_design.items.begin());
}

// ListIndex has no setter: the choice is made through Text, where the entry is checked.
std::span<const Property> ChoiceList::ownProperties() const {
    static const std::array table = {
        Property{"Text", PropertyKind::Text, [](const Control& c) { return as<ChoiceList>(c).text(); },
                 [](Control& c, const std::string& v) { as<ChoiceList>(c).setText(v); }},
        Property{"ListIndex", PropertyKind::Number, [](const Control& c) { return std::to_string(as<ChoiceList>(c).listIndex()); },
                 nullptr},
    };
    return table;
}

// ---- RangeControl

RangeControl::RangeControl(Form& form, std::string name, RangeDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, Font{}, design.container),
      m_design(std::move(design)) {
    // A wrong design is a programmer's error and aborts at construction, while a bad value later
    // is a FieldError the caller can catch. Equal bounds are allowed and leave a single value.
    VELTRICK_ASSERT(m_design.min <= m_design.max);
    VELTRICK_ASSERT(inRange(m_design.value));
}

// Both bounds belong to the range.
bool RangeControl::inRange(int value) const {
    return value >= m_design.min && value <= m_design.max;
}

// A value outside the bounds is refused, not brought to the nearest one: with a range of 0 to 10,
// setting 11 throws and the old value stays. Setting the value already held raises no event.
void RangeControl::setValue(int value) {
    if (!inRange(value)) {
        throw FieldError(path() + " cannot take " + std::to_string(value) + " (range " +
                         std::to_string(m_design.min) + " to " + std::to_string(m_design.max) + ")");
    }
    if (assign(m_design.value, value)) {
        changed();
        if (onChange) {
            onChange();
        }
    }
}

// Min and Max are fixed by the design and only readable. A Value text passes two tests,
// wholeNumber for its form and then setValue for the range.
std::span<const Property> RangeControl::ownProperties() const {
    static const std::array table = {
        Property{"Value", PropertyKind::Number, [](const Control& c) { return std::to_string(as<RangeControl>(c).value()); },
                 [](Control& c, const std::string& v) { as<RangeControl>(c).setValue(wholeNumber(v)); }},
        Property{"Min", PropertyKind::Number, [](const Control& c) { return std::to_string(as<RangeControl>(c).min()); }, nullptr},
        Property{"Max", PropertyKind::Number, [](const Control& c) { return std::to_string(as<RangeControl>(c).max()); }, nullptr},
    };
    return table;
}

// ---- ProgressBar

ProgressBar::ProgressBar(Form& form, std::string name, ProgressBarDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, Font{}, design.container),
      m_design(std::move(design)) {}

// Unlike a RangeControl, the bar tests no bounds here and raises no event; the number is kept as
// given.
void ProgressBar::setValue(int value) {
    if (assign(m_design.value, value)) {
        changed();
    }
}

void ProgressBar::setCaption(std::string caption) {
    if (assign(m_design.caption, std::move(caption))) {
        changed();
    }
}

void ProgressBar::setForeColour(Colour colour) {
    if (assign(m_design.foreColour, colour)) {
        changed();
    }
}

// BackColor is read-only here, while ForeColor can be set.
std::span<const Property> ProgressBar::ownProperties() const {
    static const std::array table = {
        Property{"Value", PropertyKind::Number, [](const Control& c) { return std::to_string(as<ProgressBar>(c).value()); },
                 [](Control& c, const std::string& v) { as<ProgressBar>(c).setValue(wholeNumber(v)); }},
        Property{"Caption", PropertyKind::Text, [](const Control& c) { return as<ProgressBar>(c).caption(); },
                 [](Control& c, const std::string& v) { as<ProgressBar>(c).setCaption(v); }},
        Property{"ForeColor", PropertyKind::Colour, [](const Control& c) { return as<ProgressBar>(c).foreColour().text(); },
                 [](Control& c, const std::string& v) { as<ProgressBar>(c).setForeColour(Colour::parse(v)); }},
        Property{"BackColor", PropertyKind::Colour, [](const Control& c) { return as<ProgressBar>(c).backColour().text(); }, nullptr},
    };
    return table;
}

// ---- OptionButton

OptionButton::OptionButton(Form& form, std::string name, OptionButtonDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, design.font, design.container),
      m_design(std::move(design)) {}

void OptionButton::setCaption(std::string caption) {
    if (assign(m_design.caption, std::move(caption))) {
        changed();
    }
}

// Selecting an option clears the others of its group and then runs onClick. Setting false only
// clears this one: no other option takes over and no click is raised, so a group may stand with
// none selected. Selecting the option already selected ends at the first test, without a click.
void OptionButton::setValue(bool value) {
    if (!assign(m_design.value, value)) {
        return;
    }
    changed();
    if (!value) {
        return;
    }
    // The others are cleared before onClick, so the handler finds this option as the only one set
    // in its group. Only those that were set are marked changed, which spares the rest a redraw.
    for (OptionButton* option : group()) {
        if (option != this && option->m_design.value) {
            option->m_design.value = false;
            option->changed();
        }
    }
    if (onClick) {
        onClick();
    }
}

// A group is the options of one screen that name the same container. Those placed straight on the
// screen all have the empty name and so form one group. This option is in the result too.
std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> options;
    for (Control* control : form().controls()) {
        // The kind is tested before the cast, because as<> checks nothing itself.
        if (control->kind() == ControlKind::OptionButton && control->container() == container()) {
            options.push_back(&as<OptionButton>(*control));
        }
    }
    // Puts the options in reading order, by top and then by left: one at top 480, left 2400 comes
    // before one at top 960, left 120. Options at the same place keep the order in which the form
    // lists them.
    std::stable_sort(options.begin(), options.end(), [](const OptionButton* a, const OptionButton* b) {
        return std::pair(a->geometry().top, a->geometry().left) < std::pair(b->geometry().top, b->geometry().left);
    });
    return options;
}

std::span<const Property> OptionButton::ownProperties() const {
    static const std::array table = {
        Property{"Value", PropertyKind::Flag, [](const Control& c) { return flagText(as<OptionButton>(c).value()); },
                 [](Control& c, const std::string& v) { as<OptionButton>(c).setValue(parseFlag(v)); }},
        Property{"Caption", PropertyKind::Text, [](const Control& c) { return as<OptionButton>(c).caption(); },
                 [](Control& c, const std::string& v) { as<OptionButton>(c).setCaption(v); }},
    };
    return table;
}

// ---- Grid

namespace {
// In twips, 1440 to the inch, so two thirds of an inch.
inline constexpr int kDefaultColumnWidth = 960;
}

Grid::Grid(Form& form, std::string name, GridDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, design.font, design.container),
      m_rows(design.rows), m_cols(design.cols), m_fixedRows(design.fixedRows), m_fixedCols(design.fixedCols),
      m_keyCol(design.keyCol),
      m_row(design.fixedRows < design.rows ? design.fixedRows : 0),
      m_col(design.fixedCols < design.cols ? design.fixedCols : 0),
      m_cells(static_cast<std::size_t>(design.rows), std::vector<std::string>(static_cast<std::size_t>(design.cols))),
      m_colWidths(std::move(design.colWidths)) {
    // Other methods lean on this: having at least one row and one column makes cell (0,0) exist,
    // and a key column of -1 stands for none. The current cell was set above to the first one past
    // the fixed rows and columns: with 5 rows, 1 of them fixed, it starts in row 1; with 1 row,
    // itself fixed, in row 0.
    VELTRICK_ASSERT(m_rows > 0 && m_cols > 0 && m_keyCol >= -1 && m_keyCol < m_cols);
    // Makes the widths match the column count, so that a checked column can index them. A design
    // with 4 columns and 2 widths gets the default for the last two; widths beyond the last column
    // are dropped.
    m_colWidths.resize(static_cast<std::size_t>(m_cols), kDefaultColumnWidth);
}

// Rows and columns count from 0, and the fixed ones are cells like the others. The methods that
// index by a given cell call this first, as the vectors' own [] checks nothing.
void Grid::checkCell(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) {
        throw FieldError(path() + " has no cell (" + std::to_string(row) + "," + std::to_string(col) + ")");
    }
}

// The reference points into the grid, so a later setCell on this cell shows through it; copy the
// text to keep it.
const std::string& Grid::cell(int row, int col) const {
    checkCell(row, col);
    return m_cells[row][col];
}

void Grid::setCell(int row, int col, std::string text) {
    checkCell(row, col);
    if (assign(m_cells[row][col], std::move(text))) {
        changed();
    }
}

// Column 0 exists in any grid, so checkCell here tests the row alone. Moving the current row
// raises no click; clickCell does that.
void Grid::setRow(int row) {
    checkCell(row, 0);
    if (assign(m_row, row)) {
        changed();
    }
}

// The current column is also the key that sort() uses.
void Grid::setCol(int col) {
    checkCell(0, col);
    if (assign(m_col, col)) {
        changed();
    }
}

int Grid::colWidth(int col) const {
    checkCell(0, col);
    return m_colWidths[col];
}

// Like the cells, widths report a change only when the number differs.
void Grid::setColWidth(int col, int twips) {
    checkCell(0, col);
    if (assign(m_colWidths[col], twips)) {
        changed();
    }
}

namespace {
// Negative when a sorts before b in ascending order. A sort needs one order over every cell: numbers by
// value and texts by characters alone would run in a circle ("2" < "10" < "1a" < "2"). So an empty cell
// comes first, as its characters put it before anything, then the numbers by value, then the other texts
// by characters, where a number, which begins with a digit or a sign, stands before a word.
int compareCells(const std::string& a, const std::string& b) {
    const std::optional<double> x = parseNumber(a);
    const std::optional<double> y = parseNumber(b);
    const auto rank = [](const std::string& text, const std::optional<double>& number) {
        // An empty text ranks 0, a number 1, other text 2; emptiness is asked first.
        return text.empty() ? 0 : (number ? 1 : 2);
    };
    // Different ranks settle the order without looking at the values: "10" against "1a" gives 1 -
    // 2 = -1, so the number comes first.
    if (const int order = rank(a, x) - rank(b, y); order != 0) {
        return order;
    }
    // The ranks are equal here, so either both are numbers or neither is. Numbers of equal value
    // give 0 even when written differently, and the stable sort then leaves their rows as they
    // were.
    if (x && y) {
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    // Characters compare by their codes, so in ASCII a capital comes before any small letter:
    // "Zed" before "ada".
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}
}  // namespace

// Sorts whole rows by the current column, so the column has to be set first. Rows with equal keys
// keep their order, so sorting by one column and then by another leaves ties in the second ordered
// by the first. The current row number does not follow its row: afterwards it may stand on other
// contents.
void Grid::sort(SortOrder order) {
    const int key = m_col;
    // Fixed rows are headings and stay on top. Their number must not exceed the row count, or the
    // range would begin past its end.
    auto first = m_cells.begin() + m_fixedRows;
    std::stable_sort(first, m_cells.end(), [key, order](const auto& a, const auto& b) {
        int c = compareCells(a[key], b[key]);
        // Descending turns the test round instead of reversing the result, which would also
        // reverse rows with equal keys.
        return order == SortOrder::Ascending ? c < 0 : c > 0;
    });
    changed();
}

void Grid::clickCell(int row, int col) {
    // Both coordinates are checked before either is set; otherwise a good row with a bad column
    // would leave the current row moved when the error is thrown.
    checkCell(row, col);
    setRow(row);
    setCol(col);
    // The current cell is already the clicked one, so the handler can read it from the grid. A
    // second click on the same cell changes nothing but still runs the handler.
    if (onClick) {
        onClick();
    }
}

// A row can be picked when it lies below the fixed rows and its key cell holds text. The tests
// before the last one guard the indexing, so any row number from m_fixedRows up may be asked, and
// a grid without a key column answers false.
bool Grid::holdsPick(int row) const {
    return m_keyCol >= 0 && row >= m_fixedRows && row < m_rows && !m_cells[row][m_keyCol].empty();
}

// The grid is a tab stop as long as one row can be picked. A grid whose key cells are all empty,
// or one without a key column, is passed over.
bool Grid::tabStop() const {
    for (int row = m_fixedRows; row < m_rows; ++row) {
        if (holdsPick(row)) {
            return true;
        }
    }
    return false;
}

// A script that sorts by name writes Col first and then Sort, since Sort takes its key from the
// current column. Row and Col outside the grid are refused by checkCell.
std::span<const Property> Grid::ownProperties() const {
    static const std::array table = {
        Property{"Text", PropertyKind::Text, [](const Control& c) { return as<Grid>(c).text(); },
                 [](Control& c, const std::string& v) { as<Grid>(c).setText(v); }},
        Property{"Row", PropertyKind::Number, [](const Control& c) { return std::to_string(as<Grid>(c).row()); },
                 [](Control& c, const std::string& v) { as<Grid>(c).setRow(wholeNumber(v)); }},
        Property{"Col", PropertyKind::Number, [](const Control& c) { return std::to_string(as<Grid>(c).col()); },
                 [](Control& c, const std::string& v) { as<Grid>(c).setCol(wholeNumber(v)); }},
        Property{"Rows", PropertyKind::Number, [](const Control& c) { return std::to_string(as<Grid>(c).rows()); }, nullptr},
        Property{"Cols", PropertyKind::Number, [](const Control& c) { return std::to_string(as<Grid>(c).cols()); }, nullptr},
        Property{"Sort", PropertyKind::Number, [](const Control&) { return std::string("0"); },
                 [](Control& c, const std::string& v) {
                     int order = wholeNumber(v);
                     // Tested before the cast, which would take any number. The cast relies on
                     // SortOrder using these same numbers, so a further order needs this test
                     // widened. The message leaves out the field because setProperty puts it in
                     // front.
                     if (order != 1 && order != 2) {
                         throw FieldError("sort order " + v + " is not 1 or 2");
                     }
                     as<Grid>(c).sort(static_cast<SortOrder>(order));
                 },
                 true},
    };
    return table;
}

// ---- Timer

Timer::Timer(Form& form, std::string name, TimerDesign design)
    : Control(form, std::move(name), Rect{}, false, design.enabled, Font{}, ""), m_interval(design.interval) {}

// Keeps the number and marks the change; no counting is done here.
void Timer::setInterval(int interval) {
    if (assign(m_interval, interval)) {
        changed();
    }
}

// The constructor gives a timer no size and makes it hidden, so until it is shown usable() is
// false for it even with Enabled at True.
std::span<const Property> Timer::ownProperties() const {
    static const std::array table = {
        Property{"Interval", PropertyKind::Number, [](const Control& c) { return std::to_string(as<Timer>(c).interval()); },
                 [](Control& c, const std::string& v) { as<Timer>(c).setInterval(wholeNumber(v)); }},
    };
    return table;
}

// ---- Frame

Frame::Frame(Form& form, std::string name, FrameDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, design.font, design.container),
      m_design(std::move(design)) {}

// The caption is only the frame's text: controls name their container by the field's name, so
// changing it moves nothing in or out.
void Frame::setCaption(std::string caption) {
    if (assign(m_design.caption, std::move(caption))) {
        changed();
    }
}

std::span<const Property> Frame::ownProperties() const {
    static const std::array table = {
        Property{"Caption", PropertyKind::Text, [](const Control& c) { return as<Frame>(c).caption(); },
                 [](Control& c, const std::string& v) { as<Frame>(c).setCaption(v); }},
    };
    return table;
}

// ---- Picture

Picture::Picture(Form& form, std::string name, PictureDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, design.enabled, Font{}, design.container),
      m_design(std::move(design)) {}

void Picture::setBackColour(Colour colour) {
    if (assign(m_design.backColour, colour)) {
        changed();
    }
}

// A picture has no font of its own; the constructor passes the default one to the base.
std::span<const Property> Picture::ownProperties() const {
    static const std::array table = {
        Property{"BackColor", PropertyKind::Colour, [](const Control& c) { return as<Picture>(c).backColour().text(); },
                 [](Control& c, const std::string& v) { as<Picture>(c).setBackColour(Colour::parse(v)); }},
    };
    return table;
}

// ---- Line

Line::Line(Form& form, std::string name, LineDesign design)
    : Control(form, std::move(name),
              Rect{std::min(design.x1, design.x2), std::min(design.y1, design.y2), std::abs(design.x2 - design.x1),
                   std::abs(design.y2 - design.y1)},
              design.visible, true, Font{}, design.container),
      m_design(std::move(design)) {}

// The constructor turns the two end points into the box around them: from (300,100) to (100,400)
// gives Left 100, Top 100, Width 200, Height 300. The box no longer tells which way the line
// slopes; the design keeps the end points for that. BorderColor can only be read.
std::span<const Property> Line::ownProperties() const {
    static const std::array table = {
        Property{"BorderColor", PropertyKind::Colour, [](const Control& c) { return as<Line>(c).design().borderColour.text(); }, nullptr},
    };
    return table;
}

// ---- Shape

Shape::Shape(Form& form, std::string name, ShapeDesign design, Rect geometry)
    : Control(form, std::move(name), geometry, design.visible, true, Font{}, design.container),
      m_design(std::move(design)) {}

// The fill is the one part of a shape's design that can change after construction by a property of
// its own.
void Shape::setFillColour(Colour colour) {
    if (assign(m_design.fillColour, colour)) {
        changed();
    }
}

std::span<const Property> Shape::ownProperties() const {
    static const std::array table = {
        Property{"FillColor", PropertyKind::Colour, [](const Control& c) { return as<Shape>(c).fillColour().text(); },
                 [](Control& c, const std::string& v) { as<Shape>(c).setFillColour(Colour::parse(v)); }},
    };
    return table;
}

}  // namespace forms
