#pragma once

#include "app/config/style/text_style.h"

#include <QString>
#include <QTextDocument>

class QWidget;

// A text document that loads no resource at all: pictures are shown apart,
// and nothing in a shown text may reach a file or the network.
class ResourcelessDocument final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// `html` in a word-wrapped view drawn in `style` whose tapped links open
// through UIHelper::openLinks; a link that is refused or cannot be opened
// shows UIHelper::couldNotOpen. With `breakLongWords` a word too long for a
// line is broken. The caller makes `html` safe to show (TextLinkifier for
// plain text). A new parentless widget.
[[nodiscard]] QWidget* linkedText(const QString& html, const TextStyle& style, bool breakLongWords = false);
