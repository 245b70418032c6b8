/*
 * Runs a search row whose text the owner reads through text() and whose changes it learns of
 * through the shared reload flag. Typing flips the flag through the debouncer, while closing flips
 * it directly. The field is made on first opening and afterwards only shown and hidden, with one
 * animation driving its height and opacity together.
 */
#include "app/screens/test_maker/test_maker_search.h"

#include "app/ui/material_icon_view.h"
#include "app/ui/observable_value.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/animation.h"
#include "toolkit/time/debouncer.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kTestMakerSearchIcon{0xE8B6};
constexpr MaterialIcon kTestMakerCloseIcon{0xE5CD};
constexpr int kSearchFieldHeight = 44;

} // namespace

TestMakerSearch::TestMakerSearch(const QString& label, ReloadFlag& reload, QWidget* parent)
    : QWidget(parent),
      m_reload(reload),
      m_toggle(new QToolButton),
      m_debouncer(std::make_unique<tk::Debouncer>(kDebounce))
{
    setObjectName(QStringLiteral("TestMakerSearch"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 4, 16, 4);
    m_column->setSpacing(6);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label);
    applyTextStyle(caption, {.color = tk::Color(0xFF424242), .fontSize = 15, .fontWeight = 600});
    row->addWidget(caption, 1);
    m_toggle->setObjectName(QStringLiteral("testMakerSearchToggle"));
    m_toggle->setAutoRaise(true);
    m_toggle->setFixedSize(40, 40);
    row->addWidget(m_toggle);
    m_column->addLayout(row);

    connect(m_toggle, &QToolButton::clicked, this, [this] {
        tk::guarded([this] {
            if (!m_open) {
                setOpen(true);
                return;
            }
            // The order matters: a waiting flip is dropped so that none follows the close, and the
            // text is cleared before the flip so that listeners read an empty search. The field
            // exists here, because only setOpen sets m_open and it makes the field.
            m_debouncer->cancel();
            m_field->clear();
            m_reload.flip();
            setOpen(false);
        });
    });
    showToggleIcon();
}

TestMakerSearch::~TestMakerSearch() = default;

QString TestMakerSearch::text() const
{
    return m_field ? m_field->text() : QString();
}

void TestMakerSearch::makeField()
{
    // Made when the search first opens: a line edit costs more to make than
    // the rest of the row, and most visits never search.
    m_field = new QLineEdit;
    m_fade = new QGraphicsOpacityEffect(m_field);
    m_field->setObjectName(QStringLiteral("testMakerSearchField"));
    m_field->setPlaceholderText(QStringLiteral("Search..."));
    m_field->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #BDBDBD; border-radius: 8px; padding: 0 10px; font-size: 15px; }"));
    // Starts with no height and fully transparent, the state from which the opening animation
    // grows it.
    m_field->setFixedHeight(0);
    m_field->setGraphicsEffect(m_fade);
    m_fade->setOpacity(0);
    m_column->addWidget(m_field);
    // textEdited reports only the user's edits, so the clear() on closing does not start the
    // debouncer again.
    connect(m_field, &QLineEdit::textEdited, this,
            [this] { tk::guarded([this] { m_debouncer->run([this] { m_reload.flip(); }); }); });
}

void TestMakerSearch::setOpen(bool open)
{
    // Set first, because the icon and the animation's last callback both read it.
    m_open = open;
    showToggleIcon();
    if (!m_field)
        makeField();
    const double from = open ? 0 : 1;
    const double to = open ? 1 : 0;
    m_field->show();
    if (open)
        m_field->setFocus();
    m_animation = std::make_unique<tk::Animation>(
        kOpening,
        [this, from, to](double progress) {
            // When closing, progress 0.25 gives shown 0.75, a height of 33 out of 44.
            const double shown = from + (to - from) * progress;
            m_field->setFixedHeight(int(kSearchFieldHeight * shown));
            m_fade->setOpacity(shown);
        },
        [this] {
            // Reads m_open when it runs, not when it was made, so a field that has been opened
            // again stays visible.
            if (!m_open)
                m_field->hide();
        });
    m_animation->start();
}

void TestMakerSearch::showToggleIcon()
{
    // Removes the previous icon so that they do not pile up on the button; on the first call there
    // is none, and deleting null does nothing.
    delete m_toggle->findChild<MaterialIconView*>();
    auto* icon =
        new MaterialIconView(m_open ? kTestMakerCloseIcon : kTestMakerSearchIcon, 24, QColor(0xFF424242), m_toggle);
    // Centres the 24-pixel icon in the 40-pixel button: (40 - 24) / 2 = 8.
    icon->move(8, 8);
    icon->show();
    m_toggle->setAccessibleName(m_open ? QStringLiteral("close search") : QStringLiteral("search"));
}

TestMakerHomeSearch::TestMakerHomeSearch(ReloadFlag& reload, QWidget* parent)
    : TestMakerSearch(QStringLiteral("Select test series:"), reload, parent)
{}

TestSectionsSearch::TestSectionsSearch(ReloadFlag& reload, QWidget* parent)
    : TestMakerSearch(QStringLiteral("Select test sections:"), reload, parent)
{}
