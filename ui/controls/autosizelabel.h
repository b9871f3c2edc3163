#pragma once

#include <QLabel>

// A single-line label that is always as wide and as high as its text: it
// resizes itself whenever its text or font changes and never wraps. Its
// container cuts off whatever runs past its edge. The background is left
// transparent.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    AutoSizeLabel(const QFont &yazi, QColor yaziRengi, QWidget *parent = nullptr);

    // Hides QLabel::setText so that every caller's text resizes the label.
    void setText(const QString &metin);

protected:
    void changeEvent(QEvent *event) override;
};
