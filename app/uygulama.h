#pragma once

class QApplication;

// Application-wide settings: style and palette, fonts, tool-tip timing, icon.
void uygulamayiHazirla(QApplication &uygulama);

// The four windows, created hidden in this order; the first is the main window.
// The card must exist before the class window, which takes its tool bar
// pictures from the card.
void pencereleriOlustur();
void pencereleriYokEt();
