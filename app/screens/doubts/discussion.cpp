#include "app/screens/doubts/discussion.h"

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_colors.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/doubts/add_discusstion.h"
#include "app/screens/doubts/doubts_card.h"
#include "app/screens/doubts/round_icon_button.h"
#include "app/storage/local_repo.h"
#include "app/ui/lazy_list.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QVBoxLayout>

namespace {

constexpr int kDiscussionTopGap = 10;
constexpr int kAddDiscussionSide = 56;
constexpr int kAddDiscussionPicture = 25;

} // namespace

Discussion::Discussion(Settings settings, QWidget* parent) : tk::Screen(parent), m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("Discussion"));
}

Discussion::~Discussion() = default;

QWidget* Discussion::build()
{
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        return new Loading;
    m_userId = user->userid;
    DoubtBloc& bloc = tk::read<DoubtBloc>(this);
    m_listener = std::make_unique<tk::BlocListener<DoubtState>>(bloc, [this](const DoubtState& state) {
        if (const auto* loaded = std::get_if<DoubtLoaded>(&state))
            m_lastList = loaded->doubts;
        else if (std::holds_alternative<DoubtAdded>(state) || std::holds_alternative<DoubtDeleted>(state))
            loadDoubts();
    });
    loadDoubts();

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("discussionBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, kDiscussionTopGap, 0, 0);
    column->setSpacing(0);
    column->addWidget(new tk::BlocBuilder<DoubtState>(
        bloc, [this](const DoubtState& state, QWidget* current) { return listArea(state, current); }));
    return new CustomScaffold({.body = body,
                               .showAppBar = m_settings.showAppBar,
                               .floatingActionButton = addDiscussionButton(),
                               .backgroundColor = UIHelper::getDoubtsBgColor(),
                               .title = m_settings.title});
}

void Discussion::loadDoubts()
{
    // An empty user id asks for the signed-in student's own doubts.
    tk::read<DoubtBloc>(this).add(LoadDoubt{.start = QStringLiteral("-1"),
                                            .courseId = m_settings.courseId,
                                            .userId = m_settings.myDoubts ? QString() : QStringLiteral("-1")});
}

QWidget* Discussion::listArea(const DoubtState& state, QWidget* current)
{
    if (const auto* error = std::get_if<DoubtError>(&state)) {
        QWidget* text = course_widgets::centredText(error->message);
        text->setObjectName(QStringLiteral("discussionError"));
        return text;
    }
    if (std::holds_alternative<NoDoubts>(state))
        return new NoData(QStringLiteral("No doubts"), NoDataScreenType::defaultType);
    if (const auto* loaded = std::get_if<DoubtLoaded>(&state))
        return doubtList(loaded->doubts, current);
    if (m_lastList.isEmpty())
        return new Loading;
    return doubtList(m_lastList, current);
}

QWidget* Discussion::doubtList(const QList<DoubtData>& doubts, QWidget* current)
{
    if (m_shownList && current == m_shownList && doubts == m_shownDoubts)
        return current;
    m_shownDoubts = doubts;
    m_shownList = discussionList(doubts, m_userId);
    return m_shownList;
}

QWidget* Discussion::addDiscussionButton()
{
    const double pictureShare = double(kAddDiscussionPicture) / kAddDiscussionSide;
    return new RoundIconButton({.picture = AssetHelper::addDiscussion(),
                                .side = kAddDiscussionSide,
                                .glyphShare = pictureShare,
                                .fill = Qt::black},
                               QStringLiteral("addDiscussionButton"), QStringLiteral("Add Discussion"),
                               [this] { moveTo(this, new AddDiscusstion(m_settings.myDoubts, m_settings.courseId)); });
}

LazyList* discussionList(QList<DoubtData> doubts, QString signedInUserId)
{
    const qsizetype count = doubts.size();
    auto* list = new LazyList(
        count,
        [doubts = std::move(doubts), userId = std::move(signedInUserId)](int index) -> QWidget* {
            return new DoubtsCard(doubts.at(index), userId);
        },
        Axis::Vertical, false);
    list->setObjectName(QStringLiteral("discussionList"));
    return list;
}

void addDoubtScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::Discussion, [](const ScreenRequest& spec) {
        const QVariantList& arguments = spec.arguments;
        Discussion::Settings settings{.title = arguments.value(0).toString(), .myDoubts = arguments.value(1).toBool()};
        if (const QVariant courseId = arguments.value(2); courseId.isValid())
            settings.courseId = courseId.toString();
        if (const QVariant appBar = arguments.value(3); appBar.isValid())
            settings.showAppBar = appBar.toBool();
        return new Discussion(std::move(settings));
    });
}
