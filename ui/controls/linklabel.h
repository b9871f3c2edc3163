#pragma once

#include <QAbstractButton>

// A link: shadowed text (as ShadowLabel draws it) in the window font and
// window-text colour, never underlined and the same under the pointer, with
// the hand pointer. Its size follows its text. Releasing the left button over
// it is a click.
class LinkLabel : public QAbstractButton {
    Q_OBJECT

public:
    explicit LinkLabel(const QString &metin, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
