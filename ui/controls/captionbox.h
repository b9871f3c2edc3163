#pragma once

#include "ui/controls/fittinglabel.h"

// A caption box: text on a solid fill inside a 1 px sunken edge, at a smaller
// size where the font given is too wide or too tall for it (see FittingLabel).
// Clicks with the left button are reported by clicked(). One that something
// listens to is a button for assistive technology, with a "Press" action.
class CaptionBox : public FittingLabel {
    Q_OBJECT

public:
    CaptionBox(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi,
               Qt::Alignment hizalama, QWidget *parent = nullptr);

    // Reports a click, as the left mouse button does.
    void click();
    bool tiklanir() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A panel: text centred both ways on a solid fill inside a 1 px raised edge,
// fitted as a caption box's.
class CaptionPanel : public FittingLabel {
    Q_OBJECT

public:
    CaptionPanel(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi, QWidget *parent = nullptr);
};
