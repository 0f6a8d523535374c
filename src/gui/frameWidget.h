// The frame of the designs: an etched rectangle with its caption in the top edge.
#pragma once

#include "gui/clickable.h"

#include <QFrame>
#include <QString>

namespace gui {

// A frame as the platform draws it: an etched rectangle with the caption set into its top edge.
class FrameWidget : public Clickable<QFrame> {
public:
    explicit FrameWidget(QWidget* parent) : Clickable<QFrame>(parent) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setBorder(bool border);
    // Whether the frame holds only rows of figures, each read along under its row's name (the fixture's
    // clubs and their scores): a screen reader is told it is a table.
    bool rowsOfFigures() const { return m_rowsOfFigures; }
    void setRowsOfFigures(bool rows) { m_rowsOfFigures = rows; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_border = true;
    bool m_rowsOfFigures = false;
};

}  // namespace gui
