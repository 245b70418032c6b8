#pragma once

#include "tests/support/qt_printers.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

class QToolButton;

namespace ts {

// Finding and working widgets the way a user does: by the text they show.
// Only widgets visible under the root count (QWidget::isVisibleTo), so a
// hidden page or a collapsed section shows nothing; the root itself need not
// be on screen.

enum class TextMatch { Exact, Contains };

// What `widget` itself shows: a "text" property (labels, buttons, line edits
// and any widget declaring one), a placeholder, the plain text of a text edit,
// a group box title, a combo box's current text and a window's title. Rich
// text is reduced to what it reads as and button mnemonics ('&') removed.
[[nodiscard]] QStringList textsOf(const QWidget* widget);

// The texts of the root and every widget visible under it, in tree order.
[[nodiscard]] QStringList shownTexts(QWidget* root);

// The first widget in tree order, the root included, that is a `type` and
// shows `text`.
[[nodiscard]] QWidget* findShowing(QWidget* root, const QString& text, const QMetaObject& type,
                                   TextMatch match = TextMatch::Exact);

template<typename W = QWidget>
[[nodiscard]] W* findWidget(QWidget* root, const QString& text, TextMatch match = TextMatch::Exact)
{
    return static_cast<W*>(findShowing(root, text, W::staticMetaObject, match));
}

// For EXPECT_TRUE / EXPECT_FALSE; a failure lists what is shown instead.
[[nodiscard]] ::testing::AssertionResult showsText(QWidget* root, const QString& text,
                                                   TextMatch match = TextMatch::Exact);

// Clicks the widget showing `text`: a button through click(), anything else
// with a left mouse click on its centre. Fails when there is none or it is
// disabled.
[[nodiscard]] ::testing::AssertionResult clickText(QWidget* root, const QString& text);

// Types `text` key by key into the line or text edit showing `fieldText`
// (its placeholder or its current text), as a user would.
[[nodiscard]] ::testing::AssertionResult typeInto(QWidget* root, const QString& fieldText, const QString& text);

// The shown tool button under `root` whose tool tip is `tip` ("Back" for an
// app bar's arrow); null when none is.
[[nodiscard]] QToolButton* visibleToolButton(const QWidget* root, const QString& tip);

// The labels of the tab bars showing under `root`, bar after bar.
[[nodiscard]] QStringList shownTabLabels(const QWidget* root);

} // namespace ts
