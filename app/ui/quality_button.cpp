#include "app/ui/quality_button.h"

#include "toolkit/async/uncaught_error.h"

QualityButton::QualityButton(const QString& label, std::function<void()> onTap, QWidget* parent)
    : QPushButton(label, parent)
{
    setObjectName(QStringLiteral("qualityButton"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 14px 20px; font-size: 15px; color: #212121;"
                                 " background: white; border: none; border-bottom: 1px solid #EEEEEE; }"
                                 "QPushButton:hover { background: #F5F5F5; }"));
    connect(this, &QPushButton::clicked, this, [onTap = std::move(onTap)] { tk::guarded(onTap); });
}
