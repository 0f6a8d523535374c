// The standard controls of a screen, each with its design values as a designated-initialiser struct.
#pragma once

#include "forms/control.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

struct LabelDesign {
    std::string caption{};
    Colour foreColour = colours::kButtonText;
    Colour backColour = colours::kButtonFace;
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    bool transparent = false;
    bool border = false;
    Font font{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
    // Taken by Tab, and pressed by Space or Enter while it holds the focus, as a button is: a label that
    // stands for a command (the sponsorship screen's markers), so the keys reach what a click reaches.
    bool tabStop = false;
    // What a screen reader names the label's figure by where the screen shows its name apart from it (an
    // offer's figures below the grid whose column headings name them); empty, the label beside it does.
    std::string spokenName{};
};

class Label : public Control {
public:
    using Design = LabelDesign;
    Label(Form& form, std::string name, LabelDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::Label; }
    std::string_view mainProperty() const override { return "Caption"; }
    std::span<const Property> ownProperties() const override;

    const std::string& caption() const { return m_design.caption; }
    void setCaption(std::string caption);
    // The caption read as a number; a caption that is not one raises FieldError naming this field.
    double number() const;
    Colour foreColour() const { return m_design.foreColour; }
    void setForeColour(Colour colour);
    Colour backColour() const { return m_design.backColour; }
    void setBackColour(Colour colour);
    const LabelDesign& design() const { return m_design; }

    std::function<void()> onClick;

private:
    LabelDesign m_design;
};

struct ButtonDesign {
    std::string caption{};
    Colour backColour = colours::kButtonFace;
    bool isDefault = false;
    bool isCancel = false;
    Font font{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

class Button : public Control {
public:
    using Design = ButtonDesign;
    Button(Form& form, std::string name, ButtonDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::Button; }
    std::string_view mainProperty() const override { return "Caption"; }
    std::span<const Property> ownProperties() const override;

    const std::string& caption() const { return m_design.caption; }
    void setCaption(std::string caption);
    Colour backColour() const { return m_design.backColour; }
    void setBackColour(Colour colour);
    bool isDefault() const { return m_design.isDefault; }
    bool isCancel() const { return m_design.isCancel; }
    // The letter after "&" in the caption, lower-cased; 0 when there is none.
    char accessKey() const;
    // Setting Value to True runs the click handler at once, to its end, nested in the caller.
    void press();

    std::function<void()> onClick;

private:
    ButtonDesign m_design;
};

struct TextBoxDesign {
    std::string text{};
    int maxLength = 0;
    Alignment alignment = Alignment::Left;
    bool locked = false;
    Colour foreColour = colours::kWindowText;
    Colour backColour = colours::kWindowBackground;
    Font font{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

class TextBox : public Control {
public:
    using Design = TextBoxDesign;
    TextBox(Form& form, std::string name, TextBoxDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::TextBox; }
    std::string_view mainProperty() const override { return "Text"; }
    std::span<const Property> ownProperties() const override;

    const std::string& text() const { return m_design.text; }
    // Runs the change handler when the text really changes. A text longer than MaxLength is cut.
    void setText(std::string text);
    double number() const;
    const TextBoxDesign& design() const { return m_design; }

    std::function<void()> onChange;

private:
    TextBoxDesign m_design;
};

struct ChoiceListDesign {
    std::vector<std::string> items{};
    std::string text{};
    // An editable list also takes typed text; a fixed one only its entries (or nothing).
    bool editable = true;
    Font font{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

class ChoiceList : public Control {
public:
    using Design = ChoiceListDesign;
    ChoiceList(Form& form, std::string name, ChoiceListDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::ChoiceList; }
    std::string_view mainProperty() const override { return "Text"; }
    std::span<const Property> ownProperties() const override;

    const std::vector<std::string>& items() const { return m_design.items; }
    bool editable() const { return m_design.editable; }
    bool contains(const std::string& text) const;
    const std::string& text() const { return m_design.text; }
    // Runs the change handler when the text really changes.
    void setText(std::string text);
    // The index of the current text among the entries, -1 when it is none of them.
    int listIndex() const;

    std::function<void()> onChange;

private:
    ChoiceListDesign m_design;
};

struct RangeDesign {
    int min = 0;
    int max = 100;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

// A scroll bar or a spinner: a whole-number value within a range, with a change event.
class RangeControl : public Control {
public:
    using Design = RangeDesign;
    RangeControl(Form& form, std::string name, RangeDesign design, Rect geometry);
    std::string_view mainProperty() const override { return "Value"; }
    std::span<const Property> ownProperties() const override;

    int value() const { return m_design.value; }
    // As a player's step: runs the change handler nested in the caller, only when the value changes.
    // A value outside Min..Max raises FieldError.
    void setValue(int value);
    int min() const { return m_design.min; }
    int max() const { return m_design.max; }
    int smallChange() const { return m_design.smallChange; }
    int largeChange() const { return m_design.largeChange; }
    bool inRange(int value) const;

    std::function<void()> onChange;

private:
    RangeDesign m_design;
};

class ScrollBar : public RangeControl {
public:
    using RangeControl::RangeControl;
    ControlKind kind() const override { return ControlKind::ScrollBar; }
};

class Spinner : public RangeControl {
public:
    using RangeControl::RangeControl;
    ControlKind kind() const override { return ControlKind::Spinner; }
};

struct ProgressBarDesign {
    int value = 0;
    std::string caption{};
    Colour foreColour = Colour::rgb(0, 0, 192);
    Colour backColour = colours::kWindowBackground;
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

// A bar whose value is never clamped (the game's wear and perks run past 0 and 100); the view clamps its drawing.
class ProgressBar : public Control {
public:
    using Design = ProgressBarDesign;
    ProgressBar(Form& form, std::string name, ProgressBarDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::ProgressBar; }
    std::string_view mainProperty() const override { return "Value"; }
    std::span<const Property> ownProperties() const override;

    int value() const { return m_design.value; }
    void setValue(int value);
    const std::string& caption() const { return m_design.caption; }
    void setCaption(std::string caption);
    Colour foreColour() const { return m_design.foreColour; }
    void setForeColour(Colour colour);
    Colour backColour() const { return m_design.backColour; }

private:
    ProgressBarDesign m_design;
};

struct OptionButtonDesign {
    std::string caption{};
    bool value = false;
    Colour foreColour = colours::kButtonText;
    Colour backColour = colours::kButtonFace;
    Font font{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

// Option buttons in one container form a group: setting one clears the others.
class OptionButton : public Control {
public:
    using Design = OptionButtonDesign;
    OptionButton(Form& form, std::string name, OptionButtonDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::OptionButton; }
    std::string_view mainProperty() const override { return "Value"; }
    std::span<const Property> ownProperties() const override;

    const std::string& caption() const { return m_design.caption; }
    void setCaption(std::string caption);
    bool value() const { return m_design.value; }
    // Setting True clears the rest of the group and runs the click handler; code may set a disabled one.
    void setValue(bool value);
    // The options of this one's group, itself included, in the order they stand on screen: top to bottom,
    // then left to right.
    std::vector<OptionButton*> group() const;
    Colour foreColour() const { return m_design.foreColour; }
    Colour backColour() const { return m_design.backColour; }

    std::function<void()> onClick;

private:
    OptionButtonDesign m_design;
};

enum class SortOrder { Ascending = 1, Descending = 2 };

struct GridDesign {
    int rows = 2;
    int cols = 2;
    int fixedRows = 1;
    int fixedCols = 1;
    std::vector<int> colWidths{};  // twips; a missing entry is the default width
    Font font{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
    // The column a player picks a row by: while a row holds a pick the grid is a Tab stop whose current row
    // the arrow, Home, End and Page keys move, and Space or Enter clicks that row's cell in this column as a
    // click on it does. -1: a grid the keys pick nothing from.
    int keyCol = -1;
};

class Grid : public Control {
public:
    using Design = GridDesign;
    Grid(Form& form, std::string name, GridDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::Grid; }
    std::string_view mainProperty() const override { return "Text"; }
    std::span<const Property> ownProperties() const override;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    int keyCol() const { return m_keyCol; }
    const std::string& cell(int row, int col) const;
    void setCell(int row, int col, std::string text);
    // The current cell persists between reads and writes, as the platform's grid keeps it.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row);
    void setCol(int col);
    const std::string& text() const { return cell(m_row, m_col); }
    void setText(std::string text) { setCell(m_row, m_col, std::move(text)); }
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // Stable sort of every non-fixed row by the current column: two texts that read as numbers
    // compare by value, any other pair by character codes.
    void sort(SortOrder order);
    // A player's click: makes the cell current, then runs the click handler.
    void clickCell(int row, int col);
    // Whether `row` holds something to pick: a row under the fixed ones whose cell in the key column is not
    // empty.
    bool holdsPick(int row) const;
    // A grid is a Tab stop while any of its rows holds a pick; with none, the keys have nothing to move to.
    bool tabStop() const;

    std::function<void()> onClick;
    // The screen's own say in whether a row can be picked now; none when it always can. forms::input::picks
    // asks it after the grid's state and the row's key cell, and while it refuses, Enter on the grid goes on
    // to the window's default button.
    std::function<bool()> screenAllowsPick;

private:
    void checkCell(int row, int col) const;
    int m_rows;
    int m_cols;
    int m_fixedRows;
    int m_fixedCols;
    int m_keyCol;
    int m_row;
    int m_col;
    std::vector<std::vector<std::string>> m_cells;
    std::vector<int> m_colWidths;
};

struct TimerDesign {
    bool enabled = false;
    int interval = 0;
};

// Stops with its screen: a destroyed screen's timer is gone with it.
class Timer : public Control {
public:
    using Design = TimerDesign;
    Timer(Form& form, std::string name, TimerDesign design);
    ControlKind kind() const override { return ControlKind::Timer; }
    std::string_view mainProperty() const override { return "Enabled"; }
    std::span<const Property> ownProperties() const override;

    int interval() const { return m_interval; }
    void setInterval(int interval);

    std::function<void()> onTimer;

private:
    int m_interval;
};

struct FrameDesign {
    std::string caption{};
    Colour foreColour = colours::kButtonText;
    Colour backColour = colours::kButtonFace;
    bool border = true;
    Font font{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

// A frame or a picture box: a container other controls sit in.
class Frame : public Control {
public:
    using Design = FrameDesign;
    Frame(Form& form, std::string name, FrameDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::Frame; }
    std::string_view mainProperty() const override { return "Caption"; }
    std::span<const Property> ownProperties() const override;

    const std::string& caption() const { return m_design.caption; }
    void setCaption(std::string caption);
    const FrameDesign& design() const { return m_design; }

    std::function<void()> onClick;

private:
    FrameDesign m_design;
};

struct PictureDesign {
    Colour backColour = colours::kButtonFace;
    bool border = true;
    // The picture's artwork, by name; the view draws it (or a plain panel when it has none).
    std::string artwork{};
    bool visible = true;
    bool enabled = true;
    std::string container{};
};

class Picture : public Control {
public:
    using Design = PictureDesign;
    Picture(Form& form, std::string name, PictureDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::Picture; }
    std::string_view mainProperty() const override { return "BackColor"; }
    std::span<const Property> ownProperties() const override;

    Colour backColour() const { return m_design.backColour; }
    void setBackColour(Colour colour);
    const PictureDesign& design() const { return m_design; }

    std::function<void()> onClick;

private:
    PictureDesign m_design;
};

struct LineDesign {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Colour borderColour = colours::kWindowText;
    int borderWidth = 1;
    bool visible = true;
    std::string container{};
};

class Line : public Control {
public:
    using Design = LineDesign;
    Line(Form& form, std::string name, LineDesign design);
    ControlKind kind() const override { return ControlKind::Line; }
    std::string_view mainProperty() const override { return "BorderColor"; }
    std::span<const Property> ownProperties() const override;
    const LineDesign& design() const { return m_design; }

private:
    LineDesign m_design;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

struct ShapeDesign {
    ShapeKind shape = ShapeKind::Rectangle;
    Colour fillColour = colours::kBlack;
    bool filled = false;
    Colour borderColour = colours::kWindowText;
    bool visible = true;
    std::string container{};
};

class Shape : public Control {
public:
    using Design = ShapeDesign;
    Shape(Form& form, std::string name, ShapeDesign design, Rect geometry);
    ControlKind kind() const override { return ControlKind::Shape; }
    std::string_view mainProperty() const override { return "FillColor"; }
    std::span<const Property> ownProperties() const override;

    Colour fillColour() const { return m_design.fillColour; }
    void setFillColour(Colour colour);
    const ShapeDesign& design() const { return m_design; }

private:
    ShapeDesign m_design;
};

}  // namespace forms
