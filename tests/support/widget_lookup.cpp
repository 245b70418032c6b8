/*
 * Finds and drives widgets by the text they show. The text lookups rest on visibleWidgets, which
 * gathers the candidates, and textsOf, which reads each one's strings through Qt's property
 * system; findShowing joins the two, and showsText, clickText and typeInto build on it, turning a
 * miss into a failed assertion that lists what is shown. The tool button and tab lookups go their
 * own way: they test isVisible, so the widgets must really be on screen. Nothing is cached, so
 * each call walks the widget tree again.
 */
#include "tests/support/widget_lookup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace ts {
namespace {

// Properties that hold text a user reads, by their Qt names; "texts" is
// the list of a widget that paints several.
constexpr const char* kTextProperties[] = {"text", "placeholderText", "plainText", "title", "currentText", "texts"};

// A button shows "&Save" as "Save" with an underline and "&&" as "&".
QString withoutMnemonics(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the '&' and lets the next character through unexamined, so "&Save" gives "Save"
        // and "A && B" gives "A & B". An '&' at the very end has nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// Converts buttons and rich-text labels only. An '&' in a line edit is something the user typed,
// so it must come back unchanged.
QString asRead(const QWidget* widget, const QString& text)
{
    if (qobject_cast<const QAbstractButton*>(widget))
        return withoutMnemonics(text);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const Qt::TextFormat format = label->textFormat();
        // An AutoText label decides by its content, and Qt::mightBeRichText is the test QLabel
        // itself applies: "<b>Hi</b> you" reads as "Hi you", while "a < b" stays as it is.
        if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
            return QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    return text;
}

bool matches(const QString& shown, const QString& wanted, TextMatch match)
{
    return match == TextMatch::Exact ? shown == wanted : shown.contains(wanted);
}

QList<QWidget*> visibleWidgets(QWidget* root)
{
    // The root goes in unchecked, so it counts even if it was never shown. Its children are judged
    // as if it were.
    QList<QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->isVisibleTo(root))
            widgets.append(child);
    }
    return widgets;
}

std::string quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

// A failure that lists what is shown, which usually tells why.
::testing::AssertionResult failureUnder(QWidget* root, const std::string& problem)
{
    return ::testing::AssertionFailure() << problem << "; shown: ["
                                         << shownTexts(root).join(QStringLiteral(" | ")).toStdString() << ']';
}

std::string describe(const QWidget* widget)
{
    // The inner parentheses make a std::string first; without them the ' ' would be added to the
    // className() pointer as an offset. value(0) gives an empty string when the widget shows
    // nothing.
    return widget->metaObject()->className() + (' ' + quoted(textsOf(widget).value(0)));
}

} // namespace

QStringList textsOf(const QWidget* widget)
{
    QStringList texts;
    const QMetaObject* meta = widget->metaObject();
    for (const char* name : kTextProperties) {
        // Looking properties up by name covers a custom widget that declares one of them, with no
        // list of classes to maintain.
        const int index = meta->indexOfProperty(name);
        if (index < 0)
            continue;
        const QVariant value = meta->property(index).read(widget);
        // Entries of a list are taken as they stand, without passing through asRead.
        if (value.typeId() == QMetaType::QStringList) {
            for (const QString& text : value.toStringList())
                if (!text.isEmpty())
                    texts.append(text);
            continue;
        }
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString text = asRead(widget, value.toString());
        if (!text.isEmpty())
            texts.append(text);
    }
    // The title comes last, so describe() names a window by its own text when it has one.
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
        texts.append(widget->windowTitle());
    return texts;
}

QStringList shownTexts(QWidget* root)
{
    QStringList texts;
    for (const QWidget* widget : visibleWidgets(root))
        texts.append(textsOf(widget));
    return texts;
}

// The inherits() test accepts the type itself and its subclasses, and findWidget's static_cast
// depends on it.
QWidget* findShowing(QWidget* root, const QString& text, const QMetaObject& type, TextMatch match)
{
    for (QWidget* widget : visibleWidgets(root)) {
        if (!widget->metaObject()->inherits(&type))
            continue;
        const QStringList texts = textsOf(widget);
        if (std::ranges::any_of(texts, [&](const QString& shown) { return matches(shown, text, match); }))
            return widget;
    }
    return nullptr;
}

::testing::AssertionResult showsText(QWidget* root, const QString& text, TextMatch match)
{
    const QWidget* widget = findShowing(root, text, QWidget::staticMetaObject, match);
    if (!widget)
        return failureUnder(root, quoted(text) + " is not shown");
    return ::testing::AssertionSuccess() << quoted(text) << " is shown by " << describe(widget);
}

::testing::AssertionResult clickText(QWidget* root, const QString& text)
{
    QWidget* widget = findWidget(root, text);
    if (!widget)
        return failureUnder(root, quoted(text) + " is not shown");
    // Tested before the click because click() on a disabled button does nothing and reports
    // nothing, which would pass for success.
    if (!widget->isEnabled())
        return ::testing::AssertionFailure() << describe(widget) << " is disabled";
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult typeInto(QWidget* root, const QString& fieldText, const QString& text)
{
    // QPlainTextEdit does not derive from QTextEdit, so each class needs its own lookup. A line
    // edit that matches wins over a text edit standing earlier in the tree.
    QWidget* field = findWidget<QLineEdit>(root, fieldText);
    if (!field)
        field = findWidget<QTextEdit>(root, fieldText);
    if (!field)
        field = findWidget<QPlainTextEdit>(root, fieldText);
    if (!field)
        return failureUnder(root, "no text field shows " + quoted(fieldText));
    if (!field->isEnabled())
        return ::testing::AssertionFailure() << describe(field) << " is disabled";
    // The keys go in at the cursor and nothing is cleared first, so text already in the field
    // stays unless it is selected.
    QTest::keyClicks(field, text);
    return ::testing::AssertionSuccess();
}

QToolButton* visibleToolButton(const QWidget* root, const QString& tip)
{
    // findChildren looks below the root only, so a root that is itself the button is not found.
    for (QToolButton* button : root->findChildren<QToolButton*>())
        if (button->isVisible() && button->toolTip() == tip)
            return button;
    return nullptr;
}

QStringList shownTabLabels(const QWidget* root)
{
    QStringList labels;
    for (const QTabBar* bar : root->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int index = 0; index < bar->count(); ++index)
                labels.push_back(bar->tabText(index));
    return labels;
}

} // namespace ts
