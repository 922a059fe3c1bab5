#pragma once
// The windows are laid out in pixels at 120 pixels per inch; on other screens every position,
// size and font height scales by logical DPI / 120, rounded to whole pixels.
#include <QFont>
#include <QRect>
#include <QWidget>
#include <cmath>

namespace setwright::ui {

class Scale {
public:
    explicit Scale(double factor) : factor_(factor) {}
    static Scale forWidget(const QWidget& w) { return Scale(w.logicalDpiY() / 120.0); }

    double factor() const { return factor_; }
    int px(int layoutPixels) const { return static_cast<int>(std::lround(layoutPixels * factor_)); }
    QRect rect(int left, int top, int width, int height) const {
        return QRect(px(left), px(top), px(width), px(height));
    }
    // A font given by its character height in layout pixels.
    QFont font(int heightPixels) const {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setStyleHint(QFont::SansSerif);
        // The windows' text is all Windows-1252, which the stand-in faces hold whole: no fallback
        // faces are looked up for missing characters (the list costs a full font match).
        f.setStyleStrategy(QFont::NoFontMerging);
        f.setPixelSize(px(heightPixels));
        return f;
    }

private:
    double factor_;
};

} // namespace setwright::ui
