#include "app/screens/course_classes/course_demo_screen.h"

#include "app/blocs/course_demo/course_demo_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/ui/lazy_list.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QBoxLayout>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kDemoCardWidth = 300;

QScrollBar* alongBar(LazyList* list, Axis direction)
{
    return direction == Axis::Horizontal ? list->horizontalScrollBar() : list->verticalScrollBar();
}

} // namespace

CourseDemoScreen::CourseDemoScreen(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_p(std::move(properties)), m_header(m_p.header)
{
    setObjectName(QStringLiteral("CourseDemoScreen"));
    if (m_header)
        m_header->setParent(this);
}

CourseDemoScreen::~CourseDemoScreen() = default;

QWidget* CourseDemoScreen::makeList()
{
    const Axis direction = m_p.direction;
    auto* box = new QWidget;
    auto* layout =
        new QBoxLayout(direction == Axis::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    const EdgeInsets& pad = m_p.padding;
    layout->setContentsMargins(int(pad.left), int(pad.top), int(pad.right), int(pad.bottom));
    layout->setSpacing(0);
    m_list = new LazyList(
        m_items.size(),
        [this, direction](int index) -> QWidget* {
            QWidget* card = StyleHelper::getFolderCourseContentDemoCard(m_items.at(index), m_p.course, direction);
            if (direction == Axis::Horizontal)
                card->setFixedWidth(kDemoCardWidth);
            return card;
        },
        direction, false);
    m_list->setObjectName(QStringLiteral("courseDemoList"));
    layout->addWidget(m_list, 1);
    m_progress = new Loading;
    m_progress->setObjectName(QStringLiteral("courseDemoProgress"));
    layout->addWidget(m_progress);
    connect(alongBar(m_list, direction), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    m_listBox = box;
    return box;
}

QWidget* CourseDemoScreen::listOf(QWidget* current, const QList<CourseRecordData>& items, bool loading)
{
    const bool extendsShown = current && current == m_listBox && items.size() >= m_items.size() &&
                              std::equal(m_items.begin(), m_items.end(), items.begin());
    m_items = items;
    QWidget* box = current;
    if (extendsShown)
        m_list->growTo(items.size());
    else
        box = makeList();
    m_progress->setVisible(loading);
    return box;
}

void CourseDemoScreen::onScrolled()
{
    CourseDemoBloc& bloc = tk::read<CourseDemoBloc>(this);
    const QScrollBar* bar = alongBar(m_list, m_p.direction);
    if (bar->value() >= bar->maximum() - kLoadDistance && !std::holds_alternative<CourseDemoLoading>(bloc.state()))
        bloc.add(LoadMoreCourseDemoData{});
}

QWidget* CourseDemoScreen::build()
{
    CourseDemoBloc& bloc = tk::read<CourseDemoBloc>(this);
    bloc.add(LoadCourseDemoData{.start = QStringLiteral("0"),
                                .courseId = courseText(m_p.course.id),
                                .folderWiseCourse = courseText(m_p.course.folderWiseCourse)});
    const bool vertical = m_p.direction == Axis::Vertical;
    auto* body = new tk::BlocBuilder<CourseDemoState>(
        bloc, [this, vertical](const CourseDemoState& state, QWidget* current) -> QWidget* {
            if (const auto* loaded = std::get_if<CourseDemoLoaded>(&state))
                return listOf(current, loaded->items, false);
            if (const auto* failed = std::get_if<CourseDemoError>(&state))
                return listOf(current, failed->items, false);
            if (const auto* loading = std::get_if<CourseDemoLoading>(&state))
                return listOf(current, loading->items, true);
            if (std::holds_alternative<CourseDemoNoData>(state)) {
                if (vertical)
                    return new NoData(QStringLiteral("No data found !"), NoDataScreenType::defaultType);
                return new QWidget;
            }
            return new Loading;
        });
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("courseDemoPage"));
    if (vertical) {
        const tk::Color background = m_p.backgroundColor.value_or(tk::Color(0xFFF5F5F5));
        page->setAttribute(Qt::WA_StyledBackground);
        page->setStyleSheet(QStringLiteral("#courseDemoPage { background: %1; }")
                                .arg(QColor::fromRgba(background.argb()).name(QColor::HexArgb)));
    }
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_header)
        column->addWidget(m_header);
    column->addWidget(body, 1);
    if (m_p.height)
        page->setFixedHeight(*m_p.height);
    return page;
}
