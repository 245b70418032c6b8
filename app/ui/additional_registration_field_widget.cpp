#include "app/ui/additional_registration_field_widget.h"

#include "app/config/style/material_icon.h"
#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"
#include "toolkit/async/uncaught_error.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

constexpr MaterialIcon kRegistrationInfoIcon{0xE88E};

} // namespace

AdditionalRegistrationFieldWidget::AdditionalRegistrationFieldWidget(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties))
{
    if (!m_properties.controller)
        throw std::invalid_argument("An extra registration field needs its controller");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (!m_properties.label) {
        hide();
        return;
    }
    const QString label = *m_properties.label;
    auto* row = new LabelWithInput({.icon = kRegistrationInfoIcon,
                                    .label = label,
                                    .hintText = QStringLiteral("Enter ") + label,
                                    .keyboardType = m_properties.isList ? KeyboardType::name : KeyboardType::text});
    m_input = row->inputField();
    column->addWidget(row);
    QLineEdit* edit = m_input->lineEdit();
    if (!m_properties.isList) {
        edit->setText(*m_properties.controller);
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& typed) { *m_properties.controller = typed; });
        return;
    }
    m_offered = new QStringListModel(this);
    m_completer = new QCompleter(m_offered, this);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setWidget(edit);
    m_completer->popup()->setStyleSheet(QStringLiteral(
        "QAbstractItemView { background: white; color: black; } QAbstractItemView::item { padding: 16px; }"));
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& option) { tk::guarded([&] { choose(option); }); });
    connect(edit, &QLineEdit::textEdited, this,
            [this](const QString& typed) { tk::guarded([&] { offerFor(typed); }); });
    setOptions(m_properties.options);
}

QStringList AdditionalRegistrationFieldWidget::matchingOptions(const QStringList& options, const QString& typed)
{
    const QString wanted = typed.trimmed().toLower();
    if (wanted.isEmpty())
        return options;
    QStringList matching;
    for (const QString& option : options)
        if (option.trimmed().toLower().contains(wanted))
            matching.append(option);
    return matching;
}

void AdditionalRegistrationFieldWidget::setOptions(QStringList options)
{
    m_properties.options = std::move(options);
    if (!m_completer)
        return;
    QLineEdit* edit = m_input->lineEdit();
    if (!m_properties.options.isEmpty() && edit->text() != *m_properties.controller)
        edit->clear();
    m_offered->setStringList(matchingOptions(m_properties.options, edit->text()));
}

void AdditionalRegistrationFieldWidget::offerFor(const QString& typed)
{
    const QStringList offered = matchingOptions(m_properties.options, typed);
    m_offered->setStringList(offered);
    if (offered.isEmpty())
        m_completer->popup()->hide();
    else
        m_completer->complete();
}

void AdditionalRegistrationFieldWidget::choose(const QString& option)
{
    m_input->lineEdit()->setText(option);
    *m_properties.controller = option;
    if (m_properties.onChosen)
        m_properties.onChosen(option);
}
