// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/paragraphkeys.h"

#include "ui/controls/erisim.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <utility>

ParagraphStandIn::ParagraphStandIn(QWidget *parent)
    : QWidget(parent)
{
    erisimTanit<ParagraphStandIn, QAccessibleWidget, QAccessible::Paragraph>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

ParagraphKeys::ParagraphKeys(QPlainTextEdit *alan)
    : QObject(alan)
    , metinAlani(alan)
{
    // Beside the area, not inside it: to assistive technology a paragraph of
    // the window's text, not a part of the text area.
    for (ParagraphStandIn *&vekil : vekiller) {
        vekil = new ParagraphStandIn(alan->parentWidget());
        vekil->setObjectName(QStringLiteral("paragraf"));
        vekil->hide();
    }
    alan->installEventFilter(this);
}

namespace {

// What a screen reader says at the text's last paragraph, and how to read on from the first.
const QString sonSozu = QStringLiteral("Metnin sonu");
const QString devamSozu = QStringLiteral("Devamını okumak için Kontrol ile Aşağı ok tuşlarına basın.");

// A screen reader drops what it is told in a window just activated until it
// has taken the window in, after the focus event the toolkit sends for the
// area itself; a moment later it reads the paragraph. In ms.
constexpr int acilisBeklemesi = 300;

bool degistiriciTusu(int tus)
{
    switch (tus) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return true;
    default: return false;
    }
}

} // namespace

void ParagraphKeys::odaktaOkut()
{
    odaktaOkunacak = true;
}

bool ParagraphKeys::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne != metinAlani)
        return false;
    if (olay->type() == QEvent::FocusIn && odaktaOkunacak) {
        QTimer::singleShot(acilisBeklemesi, this, [this] {
            const QTextBlock paragraf = metinAlani->textCursor().block();
            if (odaktaOkunacak && metinAlani->hasFocus() && !paragraf.text().isEmpty()) {
                odaktaOkunacak = false;
                paragrafiBildir(paragraf.text(), paragraf.next().isValid() ? devamSozu : QString());
            }
        });
        return false;
    }
    if (olay->type() == QEvent::FocusOut) {
        vekilleriBirak();
        return false;
    }
    if (olay->type() != QEvent::KeyPress)
        return false;
    const auto *tus = static_cast<const QKeyEvent *>(olay);
    if (!degistiriciTusu(tus->key()))
        odaktaOkunacak = false; // the student has gone on with a key of their own
    const Qt::KeyboardModifiers tuslar = tus->modifiers() & ~Qt::KeypadModifier;
    const bool paragrafTusu = (tuslar & ~Qt::ShiftModifier) == Qt::ControlModifier
        && (tus->key() == Qt::Key_Down || tus->key() == Qt::Key_Up);
    if (!paragrafTusu) {
        if (!degistiriciTusu(tus->key()) && vekilleriBirak())
            odakBildir(metinAlani); // the screen reader follows the caret in the text again
        return false;
    }
    const bool ileri = tus->key() == Qt::Key_Down;
    const bool sonda = ileri && !metinAlani->textCursor().block().next().isValid();
    const bool gitti = paragrafaGit(ileri, tuslar.testFlag(Qt::ShiftModifier));
    if (sonda)
        paragrafiBildir(sonSozu); // however often it is pressed there
    else if (gitti)
        paragrafiBildir(metinAlani->textCursor().block().text());
    return true;
}

// The stand-ins are out of date once the caret goes on by other keys or the
// area loses the focus. Says whether a screen reader was on one of them.
bool ParagraphKeys::vekilleriBirak()
{
    for (ParagraphStandIn *vekil : vekiller)
        vekil->hide();
    return std::exchange(vekildeOkuyucu, false);
}

// Says whether the caret moved.
bool ParagraphKeys::paragrafaGit(bool ileri, bool secerek)
{
    QTextCursor imlec = metinAlani->textCursor();
    const int once = imlec.position();
    const auto kip = secerek ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (ileri) {
        if (!imlec.movePosition(QTextCursor::NextBlock, kip))
            imlec.movePosition(QTextCursor::EndOfBlock, kip);
    } else if (imlec.positionInBlock() > 0) {
        imlec.movePosition(QTextCursor::StartOfBlock, kip);
    } else {
        imlec.movePosition(QTextCursor::PreviousBlock, kip);
    }
    metinAlani->setTextCursor(imlec);
    metinAlani->ensureCursorVisible();
    return imlec.position() != once;
}

// A stand-in over the caret's paragraph, named `ad`, takes the focus for
// assistive technology.
void ParagraphKeys::paragrafiBildir(const QString &ad, const QString &aciklama)
{
    const QTextBlock paragraf = metinAlani->textCursor().block();
    ParagraphStandIn *vekil = vekiller[siradaki];
    siradaki = (siradaki + 1) % int(vekiller.size());
    for (ParagraphStandIn *onceki : vekiller)
        if (onceki != vekil)
            onceki->hide();
    QWidget *viewport = metinAlani->viewport();
    QTextCursor uc(paragraf);
    const int ust = metinAlani->cursorRect(uc).top();
    uc.movePosition(QTextCursor::EndOfBlock);
    const QRect yer =
        QRect(0, ust, viewport->width(), metinAlani->cursorRect(uc).bottom() + 1 - ust).intersected(viewport->rect());
    vekil->setGeometry(QRect(viewport->mapTo(vekil->parentWidget(), yer.topLeft()), yer.size()));
    vekil->setAccessibleName(ad);
    vekil->setAccessibleDescription(aciklama);
    vekil->show();
    vekil->raise();
    odakBildir(vekil);
    vekildeOkuyucu = true;
}
