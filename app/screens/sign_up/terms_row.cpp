#include "app/screens/sign_up/terms_row.h"

#include "app/config/flavor_config.h"
#include "app/helpers/ui_helper_links.h"
#include "toolkit/async/uncaught_error.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

QWidget* termsRow(std::function<void(bool)> onToggled)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* box = new QCheckBox;
    box->setObjectName(QStringLiteral("termsCheckBox"));
    box->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:checked { background: #FF9800; border: 1px solid #FF9800; }"));
    QObject::connect(box, &QCheckBox::toggled, row,
                     [onToggled = std::move(onToggled)](bool checked) { tk::guarded([&] { onToggled(checked); }); });
    layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("I agree with ")));
    auto* link = new QLabel(QStringLiteral("<a href=\"terms\" style=\"color:#2196F3; text-decoration: underline;\">"
                                           "Terms and Conditions</a>"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QObject::connect(link, &QLabel::linkActivated, link, [link] {
        tk::guarded(
            [link] { UIHelper::openLinks(link, FlavorConfig::instance().termsAndConditionsLink.value_or(QString())); });
    });
    layout->addWidget(link);
    layout->addStretch();
    return row;
}
