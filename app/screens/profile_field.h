#pragma once

#include <QString>

class LabelWithInput;
class QWidget;

// A labelled field of the profile pages holding `text`; read-only unless
// `editable`. A new parentless widget.
[[nodiscard]] LabelWithInput* profileField(const QString& label, const QString& text, bool editable = false);

// Closes the dialog on top of `page`'s navigator: never `page` itself nor a
// route below it.
void closeDialogAbove(const QWidget* page);
