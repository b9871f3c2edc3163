#pragma once

#include <QLabel>

// A caption box: text on a solid fill inside a 1 px sunken edge.
// Clicks with the left button are reported by clicked().
class StaticText : public QLabel {
    Q_OBJECT

public:
    StaticText(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi,
               Qt::Alignment hizalama, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A panel: text centred both ways on a solid fill inside a 1 px raised edge.
class Panel : public QLabel {
    Q_OBJECT

public:
    Panel(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi, QWidget *parent = nullptr);
};
