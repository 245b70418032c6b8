#include "app/ui/course_html_text.h"

#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/document_height.h"
#include "toolkit/async/uncaught_error.h"

#include <QPalette>
#include <QTextDocument>

#include <cmath>

CourseHtmlText::CourseHtmlText(const QString& html, QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("CourseHtmlText"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As tall as its text, never stretched by the page around it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    viewport()->setAutoFillBackground(false);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    document()->setDocumentMargin(0);
    // The browser never follows a link itself, not even within the text.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        tk::guarded([&] {
            const QString address = link.toString();
            if (!UIHelper::isStringNOE(address))
                UIHelper::openLinks(this, address);
        });
    });
    setHtml(html);
}

int CourseHtmlText::heightForWidth(int width) const
{
    return documentHeightAt(*document(), width);
}

QSize CourseHtmlText::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : int(std::ceil(document()->idealWidth()));
    return {width, heightForWidth(width)};
}

QSize CourseHtmlText::minimumSizeHint() const
{
    return {0, 0};
}

QVariant CourseHtmlText::loadResource(int, const QUrl&)
{
    ++m_refused;
    return QVariant();
}

void CourseHtmlText::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    updateGeometry();
}
