#pragma once

#include <QColor>

/// The measures of the suite's look. GUI thread.
class KLiteStyle
{
public:
    /// A length that was designed for 96 dpi, on this screen.
    static double dpiScaled(double length);
    static int dpiScaled(int length);
};

/// The theme of the current skin. It holds colours and numbers by theme class and key. GUI thread.
class KDrawHelper
{
public:
    static bool isDarkSkin();

    static QColor getColorFromTheme(const QString &themeClass, const QString &key,
                                    const QColor &fallback);
    static int getHintFromTheme(const QString &themeClass, const QString &key, int fallback);

    /// "rgba(r,g,b,a)", each from 0 to 255.
    static QString colorToQssRgba(const QColor &color);
};
