/*
 * Tests the helpers that find, click and fill widgets by the text a user sees. The fixture builds
 * one small page with labels, a field, a button, a custom widget, a group box and a hidden label,
 * and the tests query that page or act on it. Failed lookups matter as much as successful ones,
 * since their messages have to explain what went wrong.
 */
#include "tests/support/widget_lookup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ts {
namespace {

// A widget that reacts to the mouse itself, as a tile does.
class Tile final : public QLabel {
public:
    using QLabel::QLabel;
    int clicks = 0;

protected:
    // Does not call the base class; the count rises only if a click arrives as a real mouse
    // release.
    void mouseReleaseEvent(QMouseEvent*) override { ++clicks; }
};

class WidgetLookupTest : public ::testing::Test {
protected:
    WidgetLookupTest()
    {
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(new QLabel(QStringLiteral("Welcome back")));
        layout->addWidget(new QLabel(QStringLiteral("<b>Rich</b> &amp; bold")));
        email->setPlaceholderText(QStringLiteral("Email"));
        layout->addWidget(email);
        layout->addWidget(save);
        layout->addWidget(tile);
        auto* box = new QGroupBox(QStringLiteral("Details"));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(new QLabel(QStringLiteral("Inside")));
        layout->addWidget(box);
        auto* hidden = new QLabel(QStringLiteral("Secret"));
        layout->addWidget(hidden);
        // Hidden explicitly, so showing the page afterwards does not bring it up.
        hidden->hide();
        page.setWindowTitle(QStringLiteral("Login"));
        page.show();
    }

    // Owns the widgets: adding them to its layout makes them its children, so the raw pointers
    // below are valid as long as the page is.
    QWidget page;
    QLineEdit* email = new QLineEdit;
    // The first & marks the shortcut key and && stands for one ampersand, so the button reads
    // "Save & close".
    QPushButton* save = new QPushButton(QStringLiteral("&Save && close"));
    Tile* tile = new Tile(QStringLiteral("Course tile"));
};

TEST_F(WidgetLookupTest, ListsTheVisibleTextsAsAUserReadsThem)
{
    // The window title comes first, then the texts in layout order. "Email" is the placeholder of
    // the empty field.
    const QStringList expected{"Login",        "Welcome back", "Rich & bold", "Email",
                               "Save & close", "Course tile",  "Details",     "Inside"};
    EXPECT_EQ(shownTexts(&page), expected);
}

TEST_F(WidgetLookupTest, FindsShownTextsOnly)
{
    const struct {
        const char* text;
        TextMatch match;
        bool shown;
    } cases[] = {
        {"Welcome back", TextMatch::Exact, true}, {"Welcome", TextMatch::Exact, false},
        {"Welcome", TextMatch::Contains, true},   {"Save & close", TextMatch::Exact, true},
        {"Email", TextMatch::Exact, true},        {"Inside", TextMatch::Exact, true},
        {"Secret", TextMatch::Exact, false},      {"Secret", TextMatch::Contains, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bool(showsText(&page, QString::fromUtf8(c.text), c.match)), c.shown) << c.text;

    EXPECT_EQ(findWidget<QLineEdit>(&page, QStringLiteral("Email")), email);
    // The text is shown, but by a label, and the type asked for has to match as well.
    EXPECT_EQ(findWidget<QLineEdit>(&page, QStringLiteral("Welcome back")), nullptr);
}

TEST_F(WidgetLookupTest, ClicksButtonsAndOtherWidgetsByText)
{
    QSignalSpy saved(save, &QPushButton::clicked);
    EXPECT_TRUE(clickText(&page, QStringLiteral("Save & close")));
    EXPECT_EQ(saved.count(), 1);
    // A label has no clicked signal, so this can only work through mouse events.
    EXPECT_TRUE(clickText(&page, QStringLiteral("Course tile")));
    EXPECT_EQ(tile->clicks, 1);

    save->setEnabled(false);
    const ::testing::AssertionResult disabled = clickText(&page, QStringLiteral("Save & close"));
    EXPECT_FALSE(disabled);
    EXPECT_THAT(disabled.message(), ::testing::HasSubstr("QPushButton \"Save & close\" is disabled"));
    EXPECT_EQ(saved.count(), 1);

    // The label exists but is hidden, which counts as not shown; the message lists the texts that
    // are.
    const ::testing::AssertionResult missing = clickText(&page, QStringLiteral("Secret"));
    EXPECT_FALSE(missing);
    EXPECT_THAT(missing.message(), ::testing::HasSubstr("\"Secret\" is not shown; shown: [Login | Welcome back"));
}

TEST_F(WidgetLookupTest, TypesIntoTheFieldWithThePlaceholder)
{
    QSignalSpy edited(email, &QLineEdit::textEdited);
    EXPECT_TRUE(typeInto(&page, QStringLiteral("Email"), QStringLiteral("ann@example.com")));
    EXPECT_EQ(email->text(), QStringLiteral("ann@example.com"));
    // One signal for each of the 15 characters, as when typing; setText would emit none.
    EXPECT_EQ(edited.count(), 15);
    EXPECT_FALSE(typeInto(&page, QStringLiteral("Welcome back"), QStringLiteral("x")));
}

} // namespace
} // namespace ts
