#pragma once

#include "ui/modalpencere.h"

class QAction;

// The about window: product and maker information on scrolling panels.
class TAboutF : public ModalPencere {
    Q_OBJECT

public:
    explicit TAboutF(QWidget *parent = nullptr);

    QAction *kapat;

private:
    void BitBtn1Click();
};

extern TAboutF *AboutF;
