#pragma once

#include "app/ui/keyboard_type.h"

#include <QString>

class LabelWithInput;
class QWidget;

// A labelled field of the profile pages holding `text`; read-only unless
// `editable`. Its keyboard kind also keeps the text in plain sight: a form
// row given none hides it as a password. A new parentless widget.
[[nodiscard]] LabelWithInput* profileField(const QString& label, const QString& text, KeyboardType kind,
                                           bool editable = false);

// Closes the dialog on top of `page`'s navigator: never `page` itself nor a
// route below it.
void closeDialogAbove(const QWidget* page);
