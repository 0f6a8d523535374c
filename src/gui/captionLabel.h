// The label of the designs: a caption cut short to fit, drawn from kept layouts.
#pragma once

#include "gui/clickable.h"

#include <QFont>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace gui {

// A label showing its caption; a one-line caption too long for the label is drawn cut short with
// "…" and shown whole in a tooltip, never cut mid-letter. The caption itself stays whole.
// A plain one-line caption is measured and laid out once for each font it appears in and drawn from that
// layout, exactly where and how Qt's label would draw it: shaping the text was most of the cost of
// drawing a window, and the same club names, scores and captions come back week after week.
class CaptionLabel : public ClickLabel {
public:
    explicit CaptionLabel(QWidget* parent) : ClickLabel(parent) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // Fits the caption to the label's width again, after a change of size, font or wrapping; measures
    // the text only when one of them or the caption differs from the last fit.
    void refit();

    // How a screen reader reads the label, set by its window's naming rule. A figure is read with the name
    // of its field or row and its column's headings ("Most Goals: 2", "Matches Local Reserves: 12"), as a
    // player reads it off the screen; the caption naming it then labels it and is not read apart.
    struct Reading {
        // The name the design gives a figure whose name stands apart from it on the screen.
        QString spokenName;
        // What names its row: a label, or the option a row of offers is picked by.
        QPointer<QWidget> row;
        std::vector<QPointer<CaptionLabel>> headings;
        // The figure whose field this caption names.
        QPointer<CaptionLabel> names;
        // A click on it does something: a screen reader's press does the same.
        bool pressable = false;
    };
    Reading reading;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the shown text is drawn from a kept layout: one line of plain text in an unadorned label.
    bool drawsKeptLine() const;
    // The advances of a font's Latin-1 letters, each measured when first met (-1 until then).
    using LatinAdvances = std::array<qint16, 256>;
    static LatinAdvances& latinAdvances(const QFont& font);
    // Whether the caption is of Latin-1 letters whose advances, each with a pixel for kerning, add up to
    // no more than `room`: then it fits without being measured whole, which shapes the text.
    bool plainlyFits(int room);

    QString m_caption;
    // What the last fit was made for.
    struct Fit {
        QString caption;
        int room = 0;
        bool wrap = false;
        QFont font;
        bool operator==(const Fit&) const = default;
    };
    std::optional<Fit> m_fitted;
    LatinAdvances* m_advances = nullptr;
    QFont m_advancesFont;
};

}  // namespace gui
