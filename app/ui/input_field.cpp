/*
 * Wraps a frameless QLineEdit in a box whose border the field paints itself, with an optional eye
 * button and error line. The constructor applies the properties once and ends in
 * showPasswordState(), which sets the echo mode and the eye from m_enablePassword;
 * togglePassword() flips that flag and calls it again. Focus changes and presses reach the line
 * edit and not the field, so an event filter picks them up there. The border's colour is worked
 * out at each paint, so a change of error or focus needs no more than update().
 */
#include "app/ui/input_field.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/scroll_animation.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/theme.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

const QColor kBorderColor{0xD4, 0xD4, 0xD4};
const QColor kFocusedBorderColor{0x84, 0x3C, 0xD3};
const QColor kErrorColor{0xF4, 0x43, 0x36};
const QColor kEyeColor{0x9E, 0x9E, 0x9E};
constexpr double kInputCornerRadius = 8;
constexpr double kHintSize = 15;
constexpr double kErrorSize = 12;
constexpr int kErrorGap = 8;
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 14;
constexpr int kEyeSide = 24;
constexpr double kEyeIconSize = 24;
constexpr MaterialIcon kVisibilityIcon{0xE8F4};
constexpr MaterialIcon kVisibilityOffIcon{0xE8F5};
constexpr auto kFieldScrollDuration = 300ms;

Qt::InputMethodHints hintsFor(KeyboardType type)
{
    switch (type) {
    case KeyboardType::text:
    case KeyboardType::name:
        return Qt::ImhNone;
    case KeyboardType::number:
        return Qt::ImhPreferNumbers;
    case KeyboardType::phone:
        return Qt::ImhDialableCharactersOnly;
    case KeyboardType::emailAddress:
        return Qt::ImhEmailCharactersOnly;
    case KeyboardType::url:
        return Qt::ImhUrlCharactersOnly;
    }
    // Reached only by a value that is no enumerator. With no default case, compilers can warn when
    // a new enumerator is not handled.
    return Qt::ImhNone;
}

// Accepts what every one of its filters accepts; the least accepting one
// decides.
class AllOfValidator final : public QValidator {
public:
    // Takes the validators over, so they are destroyed together with this one.
    AllOfValidator(const QList<QValidator*>& validators, QObject* parent) : QValidator(parent), m_validators(validators)
    {
        for (QValidator* validator : validators)
            validator->setParent(this);
    }

    State validate(QString& input, int& position) const override
    {
        State state = Acceptable;
        // QValidator orders its states Invalid, Intermediate, Acceptable, so the minimum is the
        // strictest answer: Acceptable with Intermediate gives Intermediate. The input and
        // position are passed by reference, so each validator sees what the ones before it
        // changed. All of them run, even after an Invalid.
        for (const QValidator* validator : m_validators)
            state = std::min(state, validator->validate(input, position));
        return state;
    }

    void fixup(QString& input) const override
    {
        // Runs in list order, each validator working on the text the one before it left.
        for (const QValidator* validator : m_validators)
            validator->fixup(input);
    }

private:
    QList<QValidator*> m_validators;
};

} // namespace

// m_hasError reads m_outlined, so m_outlined must stay declared before it. An error text given
// along with a decoration is ignored.
InputField::InputField(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_outlined(!properties.decoration),
      m_hasError(m_outlined && properties.errorText.has_value()),
      m_scrollIntoViewOnTap(properties.scrollIntoViewOnTap),
      m_enablePassword(!properties.keyboardType),
      m_edit(new QLineEdit),
      m_box(new QWidget)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_edit->setFrame(false);
    QPalette editPalette = m_edit->palette();
    // Keeps the line edit from filling its background over what lies behind it.
    editPalette.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(editPalette);
    tk::setThemeFont(m_edit, kHintSize);
    // Applied after the theme font so that the caller's style has the last word.
    if (properties.style)
        applyTextStyle(m_edit, *properties.style);
    m_edit->setPlaceholderText(properties.hintText.value_or(QString()));
    if (properties.keyboardType)
        m_edit->setInputMethodHints(hintsFor(*properties.keyboardType));
    // A limit of 0 would let nothing be typed, so zero and negative values leave the line edit's
    // own limit in place.
    if (properties.maxLength && *properties.maxLength > 0)
        m_edit->setMaxLength(*properties.maxLength);
    m_edit->setEnabled(properties.enabled);
    // setValidator() does not take ownership, so a lone validator is given to the line edit here.
    // Several get AllOfValidator as their parent instead.
    if (properties.inputFormatters.size() == 1)
        properties.inputFormatters.front()->setParent(m_edit);
    if (!properties.inputFormatters.isEmpty())
        m_edit->setValidator(properties.inputFormatters.size() == 1
                                 ? properties.inputFormatters.front()
                                 : new AllOfValidator(properties.inputFormatters, m_edit));
    m_edit->installEventFilter(this);
    // The caller's callbacks run inside Qt's key handling, where nothing may
    // throw.
    if (properties.onChanged)
        connect(m_edit, &QLineEdit::textEdited, this,
                [onChanged = std::move(properties.onChanged)](const QString& text) {
                    // textEdited is not emitted by setText(), so text set by a caller does not
                    // come back through onChanged.
                    tk::guarded([&] { onChanged(text); });
                });
    // With a validator set, QLineEdit emits returnPressed only for acceptable text, so onSubmit
    // does not run on half-finished input.
    if (properties.onSubmit)
        connect(m_edit, &QLineEdit::returnPressed, this,
                [onSubmit = std::move(properties.onSubmit)] { tk::guarded(onSubmit); });

    auto* boxRow = new QHBoxLayout(m_box);
    boxRow->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    boxRow->setSpacing(0);
    boxRow->addWidget(m_edit);
    // A decorated field without a keyboard type hides its text too but gets no eye, so its text
    // stays hidden.
    if (m_enablePassword && m_outlined) {
        m_toggle = new QToolButton;
        m_toggle->setAutoRaise(true);
        // Clicking the eye leaves the focus, and with it the border's colour, with the line edit.
        m_toggle->setFocusPolicy(Qt::NoFocus);
        m_toggle->setCursor(Qt::PointingHandCursor);
        m_toggle->setFixedSize(kEyeSide, kEyeSide);
        auto* eye = new QHBoxLayout(m_toggle);
        eye->setContentsMargins(0, 0, 0, 0);
        // Both icons share the layout, where a hidden one takes no room; showPasswordState()
        // leaves one of them visible.
        eye->addWidget(new MaterialIconView(kVisibilityIcon, kEyeIconSize, kEyeColor), 0, Qt::AlignCenter);
        eye->addWidget(new MaterialIconView(kVisibilityOffIcon, kEyeIconSize, kEyeColor), 0, Qt::AlignCenter);
        connect(m_toggle, &QToolButton::clicked, this, &InputField::togglePassword);
        boxRow->addWidget(m_toggle);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_box);
    // Built only here: setErrorShown() changes the border later but neither adds nor removes this
    // line.
    if (m_outlined && !UIHelper::isStringNOE(properties.errorText.value_or(QString()))) {
        m_errorLine = new QLabel(*properties.errorText);
        m_errorLine->setWordWrap(true);
        m_errorLine->setContentsMargins(kPaddingX, kErrorGap, kPaddingX, 0);
        tk::setThemeFont(m_errorLine, kErrorSize);
        setTextColor(m_errorLine, kErrorColor);
        column->addWidget(m_errorLine);
    }
    // Comes last because it looks for the eye icons among the toggle's children.
    showPasswordState();
}

InputField::~InputField() = default;

QString InputField::text() const
{
    return m_edit->text();
}

void InputField::setErrorShown(bool shown)
{
    // A field with a decoration never enters the error state, whatever the caller passes.
    m_hasError = m_outlined && shown;
    update();
}

bool InputField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        else if (event->type() == QEvent::MouseButtonPress && m_scrollIntoViewOnTap)
            scrollIntoView();
    }
    // The filter only observes: the base class does not hold the event back, so the line edit
    // still handles it.
    return QWidget::eventFilter(watched, event);
}

void InputField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An error wins over focus, and a disabled field does not show the focus colour.
    const QColor color =
        m_hasError ? kErrorColor : (m_edit->hasFocus() && m_edit->isEnabled() ? kFocusedBorderColor : kBorderColor);
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel in, so the 1-pixel line falls on whole pixels.
    const QRectF box = QRectF(m_box->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_outlined)
        painter.drawRoundedRect(box, kInputCornerRadius, kInputCornerRadius);
    else
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

void InputField::togglePassword()
{
    m_enablePassword = !m_enablePassword;
    showPasswordState();
}

void InputField::showPasswordState()
{
    m_edit->setEchoMode(m_enablePassword ? QLineEdit::Password : QLineEdit::Normal);
    if (!m_toggle)
        return;
    // The open eye offers to show hidden text, the crossed-out one to hide it.
    for (MaterialIconView* eye : m_toggle->findChildren<MaterialIconView*>())
        eye->setVisible((eye->icon() == kVisibilityIcon) == m_enablePassword);
}

void InputField::scrollIntoView()
{
    // Done before the search, so the field gets the focus even when no scroll area holds it.
    m_edit->setFocus(Qt::MouseFocusReason);
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(ancestor);
        // A widget can sit inside a scroll area but outside its viewport, as a header does. It
        // does not move with the scroll bar, so the search goes on outwards.
        if (!area || !area->viewport()->isAncestorOf(this))
            continue;
        QScrollBar* bar = area->verticalScrollBar();
        // The position in the viewport is relative to what is already scrolled: at value 300, a
        // field 120 pixels below the view's top gives 420. With a maximum of 400 the clamp stops
        // there, and the field ends 20 pixels below the top.
        const int target = bar->value() + mapTo(area->viewport(), QPoint(0, 0)).y();
        UIHelper::animateScroll(bar, std::clamp(target, bar->minimum(), bar->maximum()), kFieldScrollDuration);
        // Only the nearest area scrolls; any area around it stays where it is.
        return;
    }
}
