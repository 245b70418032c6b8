#include "app/screens/doubts/add_comments.h"

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/doubts/add_comment_widget.h"
#include "app/screens/doubts/add_doubt_comment_card.h"
#include "app/screens/doubts/doubt_parts.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/tappable_card.h"
#include "toolkit/media/media_query.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kNoCommentsGap = 150;
constexpr int kEntryPictureSide = 22;

bool redrawsComments(const DoubtState& state)
{
    return std::holds_alternative<AddDoubtCommentLoaded>(state) ||
           std::holds_alternative<AddDoubtCommentNoData>(state) || std::holds_alternative<AddDoubtCommentError>(state);
}

} // namespace

AddComments::AddComments(DoubtData doubt, QWidget* parent) : tk::Screen(parent), m_doubt(std::move(doubt))
{
    setObjectName(QStringLiteral("AddComments"));
}

AddComments::~AddComments() = default;

QWidget* AddComments::build()
{
    DoubtBloc& bloc = tk::read<DoubtBloc>(this);
    loadComments();
    const std::optional<SignInData> user = LocalRepo().getUserData();
    QWidget* body = nullptr;
    if (!user) {
        body = new Loading;
    } else {
        m_userId = user->userid;
        m_listener = std::make_unique<tk::BlocListener<DoubtState>>(bloc, [this](const DoubtState& state) {
            if (std::holds_alternative<CommentAdded>(state) || std::holds_alternative<CommentDeleted>(state))
                loadComments();
        });
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(12);
        column->addWidget(doubtHeader());
        column->addWidget(new tk::BlocBuilder<DoubtState>(
            bloc, [this](const DoubtState& state, QWidget*) { return commentArea(state); },
            [](const DoubtState&, const DoubtState& next) { return redrawsComments(next); }));
        column->addStretch();
        body = new QWidget;
        auto* page = new QVBoxLayout(body);
        page->setContentsMargins(0, 0, 0, 0);
        page->setSpacing(0);
        page->addWidget(course_widgets::verticalScroll(content), 1);
        page->addWidget(entryBar());
    }
    return new CustomScaffold({.body = body, .backgroundColor = tk::Color(0xFFF5F5F5), .title = QString()});
}

void AddComments::loadComments()
{
    tk::read<DoubtBloc>(this).add(LoadAddDoubtComment{.doubtId = m_doubt.id, .start = QStringLiteral("-1")});
}

QWidget* AddComments::doubtHeader() const
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("commentDoubtHeader"));
    box->setStyleSheet(QStringLiteral("#commentDoubtHeader { background: white; border: 1px solid #E0E0E0;"
                                      " border-radius: 16px; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(8);
    column->addWidget(doubt_parts::authorRow(m_doubt.userName, m_doubt.datetime));
    if (!UIHelper::isStringNOE(m_doubt.teacherName))
        column->addWidget(doubt_parts::teacherChip(m_doubt.teacherName));
    column->addWidget(doubt_parts::doubtText(m_doubt.doubt));
    if (!m_doubt.image.isEmpty())
        column->addWidget(doubt_parts::picture(m_doubt.image));
    return box;
}

QWidget* AddComments::commentArea(const DoubtState& state) const
{
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("commentArea"));
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (const auto* loaded = std::get_if<AddDoubtCommentLoaded>(&state)) {
        for (const AddDoubtCommentData& comment : loaded->comments)
            column->addWidget(new AddDoubtCommentCard(comment, m_userId));
    } else if (std::holds_alternative<AddDoubtCommentNoData>(state)) {
        column->addSpacing(kNoCommentsGap);
        column->addWidget(new NoData(QStringLiteral("No comments"), NoDataScreenType::defaultType));
    } else if (const auto* error = std::get_if<AddDoubtCommentError>(&state)) {
        QWidget* text = course_widgets::centredText(error->message);
        text->setObjectName(QStringLiteral("commentsError"));
        column->addWidget(text);
    }
    return area;
}

QWidget* AddComments::entryBar()
{
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("commentEntryBar"));
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(12, 10, 12, 10);
    auto* box = new TappableCard([this] { openAddCommentDialog(); });
    box->setObjectName(QStringLiteral("commentEntryButton"));
    box->setCursor(Qt::PointingHandCursor);
    box->setAccessibleName(kEntryHint);
    box->setStyleSheet(QStringLiteral("#commentEntryButton { background: #F5F5F5; border: 1px solid #E0E0E0;"
                                      " border-radius: 8px; }"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    row->addWidget(course_widgets::assetIcon(AssetHelper::attachment().assetName, kEntryPictureSide));
    row->addWidget(course_widgets::label(kEntryHint, {.color = tk::Color(0xFF9E9E9E), .fontSize = 15}), 1);
    row->addWidget(course_widgets::assetIcon(AssetHelper::addDoubt().assetName, kEntryPictureSide));
    stripLayout->addWidget(box);
    return strip;
}

void AddComments::openAddCommentDialog()
{
    const double height = tk::MediaQuery::of(this).size.height();
    (void)BottomSheetHelper().showCustomBottomSheet(
        this, true, [doubt = m_doubt, height] { return new AddCommentWidget(doubt, height); });
}
