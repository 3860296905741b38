#pragma once

// What the framework's windows are made of. Nothing outside lumora includes this.

#include "klitestyle.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace lumora {

/// A colour of the theme class "CommonPalette".
QColor paletteColor(const char *key, bool dark = KDrawHelper::isDarkSkin());

enum class TextRole { Title, Body, Error };
enum class ButtonRole { Primary, Secondary, Close };

/// A label for plain text, which wraps.
QLabel *newLabel(QWidget *parent, TextRole role, bool dark = KDrawHelper::isDarkSkin());
/// The label then takes the width that its layout has to spare, and asks for none.
void wrapToGivenWidth(QLabel *label);
/// The close button also answers the Escape key.
QPushButton *newButton(QWidget *parent, ButtonRole role, bool dark = KDrawHelper::isDarkSkin());

/// Takes the system's frame off `window`, which then paints its own background.
void makeFrameless(QWidget *window);
/// Gives `window` its border and its main column.
QBoxLayout *newWindowColumn(QWidget *window);
void paintWindowBackground(QWidget *window);
/// Lets the user move the window by dragging `handle`, or no longer.
void setDragHandle(QWidget *handle, bool on = true);
/// Centres `window` over the window of `owner` when that is visible, or else on the screen.
void centerWindow(QWidget *window, const QWidget *owner);

/// Unless it has a parent by then, `window` is deleted by deleteAdoptedWindows().
void adoptWindow(QWidget *window);
void deleteAdoptedWindows();

} // namespace lumora
