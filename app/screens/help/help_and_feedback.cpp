#include "app/screens/help/help_and_feedback.h"

#include "app/blocs/help/help_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/app_colors.h"
#include "app/helpers/form_validator.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/asset_picture.h"
#include "app/ui/input_field.h"
#include "app/ui/lines_text_box.h"
#include "app/ui/loading.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/format_error.h"
#include "toolkit/media/theme.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kHelpPadding = 16;
constexpr int kHelpGap = 12;
constexpr int kHelpPhoneLength = 10;
constexpr int kHelpReasonLines = 5;
constexpr double kIssueTextSize = 15;
constexpr int kHelpSupportIconSize = 24;
const QString kSelectIssue = QStringLiteral("Select Issue");

InputField* helpField(const QString& hint, KeyboardType keyboard, std::optional<int> maxLength = std::nullopt)
{
    auto* field = new InputField({.hintText = hint, .keyboardType = keyboard, .maxLength = maxLength});
    field->setObjectName(hint);
    return field;
}

// The issue drop-down in the outlined look of the form's text inputs, with
// a chevron of its own, as the style sheet that draws the outline takes the
// style's arrow away.
class IssueBox final : public QComboBox {
public:
    IssueBox()
    {
        setObjectName(QStringLiteral("helpIssue"));
        setAccessibleName(QStringLiteral("Issue"));
        addItems(HelpAndFeedback::issueList());
        setStyleSheet(QStringLiteral("QComboBox { background: transparent; color: #212121; "
                                     "border: 1px solid #D4D4D4; border-radius: 8px; padding: 14px 12px; }"
                                     "QComboBox:focus { border-color: #843CD3; }"
                                     "QComboBox::drop-down { border: none; width: 36px; }"
                                     "QComboBox QAbstractItemView { background: white; color: #212121; "
                                     "border: 1px solid #D4D4D4; selection-background-color: #EEEEEE; "
                                     "selection-color: #212121; outline: none; }"
                                     "QComboBox QAbstractItemView::item { min-height: 40px; padding: 0 12px; }"));
        // The style's own delegate would not take the item rule above.
        setItemDelegate(new QStyledItemDelegate(this));
        tk::setThemeFont(this, kIssueTextSize);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QComboBox::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x75, 0x75, 0x75), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tip(width() - 20, height() / 2.0 + 3);
        painter.drawPolyline(QList<QPointF>{tip + QPointF(-5, -5), tip, tip + QPointF(5, -5)});
    }
};

} // namespace

HelpAndFeedback::HelpAndFeedback(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("HelpAndFeedback"));
}

HelpAndFeedback::~HelpAndFeedback() = default;

QStringList HelpAndFeedback::issueList()
{
    QStringList issues = {kSelectIssue, QStringLiteral("Payment Help")};
    issues.append(FlavorConfig::instance().customHelpIssues.value_or(QStringList()));
    issues.append(QStringLiteral("Others"));
    return issues;
}

QString HelpAndFeedback::validateFields(const QString& email, const QString& phone, const QString& name,
                                        const QString& reason, const QString& issue)
{
    if (!FormValidator::isEmailValid(email))
        return QStringLiteral("Email cannot be empty");
    if (!FormValidator::isPhoneValid(phone))
        return QStringLiteral("Number cannot be empty");
    if (!FormValidator::isNameValid(name))
        return QStringLiteral("Name cannot be empty");
    if (!FormValidator::isNameValid(reason))
        return QStringLiteral("Reason cannot be empty");
    if (issue == kSelectIssue)
        return QStringLiteral("Select issue");
    return {};
}

QWidget* HelpAndFeedback::build()
{
    m_bloc = &tk::read<HelpBloc>(this);
    m_listener =
        std::make_unique<tk::BlocListener<HelpState>>(*m_bloc, [this](const HelpState& state) { react(state); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kHelpPadding, kHelpPadding, kHelpPadding, kHelpPadding);
    column->setSpacing(kHelpGap);
    m_name = helpField(QStringLiteral("Name"), KeyboardType::name);
    column->addWidget(m_name);
    m_email = helpField(QStringLiteral("E-mail"), KeyboardType::text);
    column->addWidget(m_email);
    m_phone = helpField(QStringLiteral("Phone Number"), KeyboardType::phone, kHelpPhoneLength);
    column->addWidget(m_phone);
    m_issue = new IssueBox;
    column->addWidget(m_issue);
    m_reason = new LinesTextBox(QStringLiteral("Write about the problem"), kHelpReasonLines);
    m_reason->setObjectName(QStringLiteral("helpReason"));
    column->addWidget(m_reason);
    column->addWidget(new PrimaryButton({.onPressed = [this] { submit(); }, .title = QStringLiteral("Submit Issue")}));
    m_spinner = new Loading;
    m_spinner->setVisible(m_helpRequested);
    column->addWidget(m_spinner);
    column->addWidget(supportButtons());
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return new CustomScaffold({.body = scroll, .backgroundColor = AppColors::bgColor, .title = QStringLiteral("Help")});
}

QWidget* HelpAndFeedback::supportButtons()
{
    const FlavorConfig& config = FlavorConfig::instance();
    const QString whatsapp = config.whatsappInHelp.value_or(QString());
    const QString telegram = config.telegramInHelp.value_or(QString());
    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kHelpGap);
    if (!UIHelper::isStringNOE(whatsapp)) {
        column->addWidget(new SecondaryButton(
            {.onPressed =
                 [whatsapp] {
                     try {
                         UIHelper::openWhatsapp(whatsapp);
                     } catch (const tk::FormatError&) {
                         // A number that makes no address opens nothing, as
                         // a chat that fails to open.
                     }
                 },
             .title = QStringLiteral("Whatsapp Support"),
             .leading = assetPicture(AssetImage{QStringLiteral("assets/images/whatsapp.png")}, kHelpSupportIconSize)}));
    }
    if (!UIHelper::isStringNOE(telegram)) {
        column->addWidget(new SecondaryButton(
            {.onPressed = [this, telegram] { UIHelper::openServerLink(this, telegram); },
             .title = QStringLiteral("Telegram Support"),
             .leading = assetPicture(AssetImage{QStringLiteral("assets/images/telegram.png")}, kHelpSupportIconSize)}));
    }
    return buttons;
}

void HelpAndFeedback::submit()
{
    if (m_helpRequested)
        return;
    const QString email = m_email->text();
    const QString phone = m_phone->text();
    const QString name = m_name->text();
    const QString reason = m_reason->toPlainText();
    const QString issue = m_issue->currentText();
    const QString failure = validateFields(email, phone, name, reason, issue);
    if (!failure.isEmpty()) {
        UIHelper::showMessage(this, failure);
        return;
    }
    m_bloc->add(LoadHelp{
        .email = email, .photo = QString(), .userName = name, .issue = issue, .phone = phone, .reason = reason});
}

void HelpAndFeedback::react(const HelpState& state)
{
    if (std::holds_alternative<HelpLoading>(state)) {
        setHelpRequested(true);
    } else if (std::holds_alternative<HelpSubmitted>(state)) {
        setHelpRequested(false);
        tk::detach(UIHelper::showSuccessDialog(this, QStringLiteral("Issue submitted successfully!")));
        clearViews();
    } else if (const auto* error = std::get_if<HelpError>(&state)) {
        setHelpRequested(false);
        UIHelper::showMessage(this, error->message);
    }
}

void HelpAndFeedback::setHelpRequested(bool requested)
{
    m_helpRequested = requested;
    if (m_spinner)
        m_spinner->setVisible(requested);
}

void HelpAndFeedback::clearViews()
{
    m_name->lineEdit()->clear();
    m_email->lineEdit()->clear();
    m_phone->lineEdit()->clear();
    m_reason->clear();
    m_issue->setCurrentIndex(0);
}
