#pragma once

#include "ui/modalpencere.h"

class QAction;

// The class information window: a class's title and explanatory lines.
class Tgrupf : public ModalPencere {
    Q_OBJECT

public:
    explicit Tgrupf(QWidget *parent = nullptr);

    // Fills the window with the entry of the class text catalogue for
    // sinifAdi and shows it modally.
    void sinifGoster(const QString &sinifAdi);

    QAction *kapat;

private:
    void ToolButton1Click();
};

extern Tgrupf *grupf;
