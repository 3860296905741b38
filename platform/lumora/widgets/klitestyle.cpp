#include "klitestyle.h"

#include "setup.h"
#include "windowparts.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

bool darkSkin = false;

struct ThemeColor
{
    const char *themeClass;
    const char *key;
    QRgb light;
    QRgb dark;
};

constexpr char kPalette[] = "CommonPalette";
constexpr char kScrollBar[] = "KLiteComboBoxListView_ScrollBar";

constexpr ThemeColor kColors[] = {
    {kPalette, "background-01", 0xFFFFFFFF, 0xFF2B2D31},
    {kPalette, "background-02", 0xFFF5F7F9, 0xFF36393E},
    {kPalette, "text-01", 0xFF0C0F17, 0xFFF0F1F3},
    {kPalette, "text-03", 0xFF444E63, 0xFFB9BDC6},
    {kPalette, "texts-03", 0xFFFFFFFF, 0xFFFFFFFF},
    {kPalette, "link-01", 0xFF2F6FEB, 0xFF7FAAFF},
    {kPalette, "error-01", 0xFFD93A35, 0xFFFF817C},
    {kPalette, "separator-02", 0xFFE4E6EB, 0xFF484B52},
    {kPalette, "separator-03", 0xFFD7D9DE, 0xFF585C64},
    {kPalette, "scroll-01", 0x33262E3E, 0x33FFFFFF},
    {kPalette, "scroll-02", 0x4D262E3E, 0x4DFFFFFF},
    {kPalette, "scroll-03", 0x66262E3E, 0x66FFFFFF},
    {kPalette, "theme-common-01", 0xFF417FF9, 0xFF3D78EB},
    {kPalette, "theme-common-02", 0xFF608DFA, 0xFF578AEE},
    {kPalette, "theme-common-03", 0xFF1F72F1, 0xFF2C66D6},
    {kScrollBar, "scrollbar-background", 0xFFFFFFFF, 0xFF2B2D31},
    {kScrollBar, "handle-background", 0x33262E3E, 0x33FFFFFF},
    {kScrollBar, "handle-background-hover", 0x4D262E3E, 0x4DFFFFFF},
    {kScrollBar, "handle-background-down", 0x66262E3E, 0x66FFFFFF},
    {"KAppLoadWidgetPremium", "progress", 0xFFC98F1B, 0xFFE5B453},
};

QColor findColor(const QString &themeClass, const QString &key, bool dark, const QColor &fallback)
{
    for (const ThemeColor &color : kColors) {
        if (themeClass == color.themeClass && key == color.key)
            return QColor::fromRgba(dark ? color.dark : color.light);
    }
    return fallback;
}

} // namespace

void lumora::setup::setDarkSkin(bool dark)
{
    darkSkin = dark;
}

QColor lumora::paletteColor(const char *key, bool dark)
{
    return findColor(kPalette, key, dark, {});
}

double KLiteStyle::dpiScaled(double length)
{
    constexpr double kDesignDpi = 96;
    constexpr double kScaleStep = 0.25;

    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : kDesignDpi;
    return length * qMax(1.0, qRound(dpi / kDesignDpi / kScaleStep) * kScaleStep);
}

int KLiteStyle::dpiScaled(int length)
{
    return qRound(dpiScaled(double(length)));
}

bool KDrawHelper::isDarkSkin()
{
    return darkSkin;
}

QColor KDrawHelper::getColorFromTheme(const QString &themeClass, const QString &key,
                                      const QColor &fallback)
{
    return findColor(themeClass, key, darkSkin, fallback);
}

int KDrawHelper::getHintFromTheme(const QString &themeClass, const QString &key, int fallback)
{
    constexpr int kScrollBarWidth = 8;
    return themeClass == kScrollBar && key == "scrollbar-width" ? kScrollBarWidth : fallback;
}

QString KDrawHelper::colorToQssRgba(const QColor &color)
{
    return QString::asprintf("rgba(%d,%d,%d,%d)", color.red(), color.green(), color.blue(),
                             color.alpha());
}
