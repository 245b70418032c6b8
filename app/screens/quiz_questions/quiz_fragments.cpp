#include "app/screens/quiz_questions/quiz_fragments.h"

#include "app/helpers/test_web_view_switch.h"
#include "app/ui/image_builder.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/ui/text_style_apply.h"

#include <QLabel>

namespace {

constexpr int kQuizPictureMaxHeight = 220;

} // namespace

namespace quiz_fragments {

QWidget* html(const QString& fragment, const std::optional<TextStyle>& style)
{
    return new TestHtmlWidgetSelector({.fragment = fragment,
                                       .forceWebView = testWebViewSwitch(),
                                       .textStyle = style,
                                       .background = QStringLiteral("transparent")});
}

QString coloured(const QString& fragment, tk::Color colour, bool bold)
{
    const QString rgb = QStringLiteral("#%1").arg(colour.argb() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return QStringLiteral("<div style=\"color:") + rgb + (bold ? QStringLiteral(";font-weight:bold") : QString()) +
           QStringLiteral("\">") + fragment + QStringLiteral("</div>");
}

QLabel* label(const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, style);
    return label;
}

QLabel* questionNumber(qsizetype index, qsizetype count)
{
    QLabel* number =
        label(QStringLiteral("Question ") + QString::number(index + 1) + QStringLiteral(" / ") + QString::number(count),
              {.fontSize = 16, .fontWeight = 700});
    number->setObjectName(QStringLiteral("quizQuestionNumber"));
    return number;
}

QWidget* picture(const QString& url)
{
    auto* shown = new ImageBuilder({.imageUrl = url, .fit = BoxFit::Contain, .radius = 0, .aspectRatio = 16.0 / 9.0});
    // On a wide window the picture keeps to the height of a phone's.
    shown->setMaximumHeight(kQuizPictureMaxHeight);
    return shown;
}

} // namespace quiz_fragments
